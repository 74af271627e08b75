#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/catalog/CharacterDefinition.h"
#include "core/catalog/CharacterResourcePath.h"
#include "core/catalog/GameCharacterAnimations.h"
#include "core/catalog/GameCharacterComboSet.h"
#include "core/catalog/GameCharacterRegularMoveSet.h"
#include "core/catalog/GameCharacterSignatureMoves.h"
#include "core/catalog/MoveTag.h"
#include "platform/engine/ui/Sprite.h"

namespace core {

// One hero of the catalogue. Its level and experience are not kept here but read from the player
// record, so the same entry serves every save.
class GameCharacter {
public:
    static constexpr int MaxNameLength = 24;  // UTF-16 code units

    std::int32_t Identifier() const { return identifier; }
    void SetIdentifier(std::int32_t value) { identifier = value; }
    const std::string& Name() const { return name; }
    // Keeps the first 24 UTF-16 code units, never half a surrogate pair.
    void SetName(const std::string& value);

    const engine::Sprite& Portrait() const { return portrait; }
    void SetPortrait(engine::Sprite value) { portrait = std::move(value); }
    // Each may be none: the launcher falls back to the catalogue's defaults or leaves it out.
    const std::shared_ptr<GameCharacterAnimations>& Animations() const { return animations; }
    void SetAnimations(std::shared_ptr<GameCharacterAnimations> value) { animations = std::move(value); }
    const std::shared_ptr<GameCharacterRegularMoveSet>& RegularMoveSet() const { return regularMoveSet; }
    void SetRegularMoveSet(std::shared_ptr<GameCharacterRegularMoveSet> value) {
        regularMoveSet = std::move(value);
    }
    const std::shared_ptr<GameCharacterComboSet>& PunchingComboSet() const { return punchingComboSet; }
    void SetPunchingComboSet(std::shared_ptr<GameCharacterComboSet> value) {
        punchingComboSet = std::move(value);
    }
    const std::shared_ptr<GameCharacterComboSet>& KickingComboSet() const { return kickingComboSet; }
    void SetKickingComboSet(std::shared_ptr<GameCharacterComboSet> value) {
        kickingComboSet = std::move(value);
    }
    const std::shared_ptr<GameCharacterSignatureMoves>& SignatureMoves() const { return signatureMoves; }
    void SetSignatureMoves(std::shared_ptr<GameCharacterSignatureMoves> value) {
        signatureMoves = std::move(value);
    }
    const CharacterResourcePath& DefinitionPath() const { return definitionPath; }
    void SetDefinitionPath(CharacterResourcePath value) { definitionPath = std::move(value); }

    // The loaded definition; none until loaded.
    const std::shared_ptr<core::CharacterDefinition>& CharacterDefinition() const { return definition; }
    void SetCharacterDefinition(std::shared_ptr<core::CharacterDefinition> value) {
        definition = std::move(value);
    }

    // From the player record: any type with IsCharacterUnlocked(id) and GetCharacterData(id)
    // giving something with level and experiencePoints (PersistentData). A locked hero is level 0
    // with no experience.
    template <class Record>
    int Level(const Record& record) const {
        return record.IsCharacterUnlocked(identifier) ? (*record.GetCharacterData(identifier)).level : 0;
    }
    template <class Record>
    int Experience(const Record& record) const {
        return record.IsCharacterUnlocked(identifier)
                   ? (*record.GetCharacterData(identifier)).experiencePoints
                   : 0;
    }
    template <class Record>
    std::string ExperienceToNext(const Record& record) const {
        return ExperienceToNextText(Level(record), Experience(record));
    }
    // The experience still missing to the next promotion, as a plain integer (negative when the
    // experience is past it); "---" at level 5 or any level without a next one.
    static std::string ExperienceToNextText(int level, int experience);

    static std::string_view MoveTag() { return MoveDescriptionTag; }

    // One entry of a stored set; the move sets and animations are references to assets of the
    // same store. Throws engine::JsonDecodeError naming the field.
    static GameCharacter FromJson(const engine::Json& object, engine::AssetReader& reader);

private:
    std::int32_t identifier = 0;
    std::string name;
    engine::Sprite portrait;
    std::shared_ptr<GameCharacterAnimations> animations;
    std::shared_ptr<GameCharacterRegularMoveSet> regularMoveSet;
    std::shared_ptr<GameCharacterComboSet> punchingComboSet;
    std::shared_ptr<GameCharacterComboSet> kickingComboSet;
    std::shared_ptr<GameCharacterSignatureMoves> signatureMoves;
    CharacterResourcePath definitionPath;
    std::shared_ptr<core::CharacterDefinition> definition;
};

}  // namespace core
