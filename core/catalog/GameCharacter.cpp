/*
 * Builds one hero entry from its stored JSON object and works out the experience missing to the
 * next promotion. Names from the store pass through the same setter as any other, so the length
 * limit holds for both.
 */
#include "core/catalog/GameCharacter.h"

#include "core/catalog/CatalogJson.h"
#include "utility/StringExtensions.h"

namespace core {

namespace {

// The promotion thresholds of the player record, by level.
constexpr int Thresholds[] = {500, 1500, 5000, 12500, 50000};

}  // namespace

void GameCharacter::SetName(const std::string& value) {
    name = utility::StringExtensions::Truncate(value, MaxNameLength);
}

std::string GameCharacter::ExperienceToNextText(int level, int experience) {
    // The table's size sets the limit: levels 0 to 4 have a threshold, all others give the dashes.
    if (level < 0 || level >= static_cast<int>(std::size(Thresholds))) return "---";
    // Widened to 64 bits so that an extreme negative experience cannot overflow. At level 1, 1200
    // points give "300" and 1600 give "-100".
    const std::int64_t missing = std::int64_t{Thresholds[level]} - experience;
    return std::to_string(missing);
}

GameCharacter GameCharacter::FromJson(const engine::Json& object, engine::AssetReader& reader) {
    if (!object.is_object())
        throw engine::JsonDecodeError("A hero should be an object, not " + object.dump());
    GameCharacter character;
    character.identifier = engine::ReadField(object, "identifier", std::int32_t{0});
    character.SetName(engine::ReadField(object, "name", std::string()));
    character.portrait = catalogjson::ReadSprite(object, "portrait");
    character.animations = reader.OptionalReference<GameCharacterAnimations>(object, "animations");
    character.regularMoveSet =
        reader.OptionalReference<GameCharacterRegularMoveSet>(object, "regularMoveSet");
    character.punchingComboSet = reader.OptionalReference<GameCharacterComboSet>(object, "punchingComboSet");
    character.kickingComboSet = reader.OptionalReference<GameCharacterComboSet>(object, "kickingComboSet");
    character.signatureMoves =
        reader.OptionalReference<GameCharacterSignatureMoves>(object, "signatureMoves");
    // Only the path is read; the definition itself stays null until SetCharacterDefinition is
    // called.
    character.definitionPath = CharacterResourcePath::FromJson(engine::ReadObject(object, "definitionPath"));
    return character;
}

}  // namespace core
