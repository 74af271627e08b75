#pragma once

#include <cstdint>

#include "platform/engine/ui/Sprite.h"

namespace core {

// One hero of the story team and the share of life it has left, which carries over between the
// combats of a chapter. The ratio stays within 0..1 whatever it is given.
class GameTeamMember {
public:
    static constexpr float DeadBelow = 0.0001f;
    static constexpr float FullHealthAbove = 0.9999f;

    explicit GameTeamMember(std::int32_t character) : characterIdentifier(character) {}
    GameTeamMember(std::int32_t characterIdentifier, float healthRatio);

    std::int32_t CharacterIdentifier() const { return characterIdentifier; }
    void SetCharacterIdentifier(std::int32_t value) { characterIdentifier = value; }
    float HealthRatio() const { return healthRatio; }
    // Negative values (and NaN) give 0, values above 1 give 1.
    void SetHealthRatio(float value) { healthRatio = ClampHealth(value); }

    bool IsDead() const { return healthRatio < DeadBelow; }
    bool IsAtFullHealth() const { return healthRatio > FullHealthAbove; }

    // The hero's saved level in the hub's player record; 0 for a hero the record does not hold.
    std::int32_t GetCharacterLevel() const;
    // The hero's portrait in the hub's catalogue. A hero outside the catalogue throws
    // NonExistingCharacterException; without a catalogue the portrait is empty.
    engine::Sprite GetCharacterPortrait() const;

    static float ClampHealth(float value);

    friend bool operator==(const GameTeamMember&, const GameTeamMember&) = default;

private:
    std::int32_t characterIdentifier = 0;
    float healthRatio = 1.0f;
};

}  // namespace core
