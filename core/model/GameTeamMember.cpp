/*
 * Keeps one hero's life ratio within bounds and looks up the hero's level and portrait in the hub
 * at each call, so a promotion shows without updating the member.
 */
#include "core/model/GameTeamMember.h"

#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"

namespace core {

GameTeamMember::GameTeamMember(std::int32_t character, float health)
    : characterIdentifier(character), healthRatio(ClampHealth(health)) {}

float GameTeamMember::ClampHealth(float value) {
    // Written as a negated test because NaN fails every ordering comparison: value <= 0 would let
    // it through.
    if (!(value > 0.0f)) return 0.0f;  // NaN too: a ratio made of a zero life is no life
    return value > 1.0f ? 1.0f : value;
}

std::int32_t GameTeamMember::GetCharacterLevel() const {
    GameManager* hub = GameManager::Instance();
    // Without a hub the level reads as 0, like that of a hero not unlocked.
    if (!hub) return 0;
    const PersistentCharacterData* data = hub->PersistentData().GetCharacterData(characterIdentifier);
    return data ? data->level : 0;
}

engine::Sprite GameTeamMember::GetCharacterPortrait() const {
    GameManager* hub = GameManager::Instance();
    core::CharacterManager* characters = hub ? hub->CharacterManager() : nullptr;
    if (!characters) return {};
    return characters->GetCharacter(characterIdentifier).Portrait();
}

}  // namespace core
