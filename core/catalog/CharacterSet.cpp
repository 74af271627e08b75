/*
 * Builds the hero set from its JSON, with two optional references as defaults and the heroes in
 * stored order.
 */
#include "core/catalog/CharacterSet.h"

#include "core/catalog/CatalogJson.h"

namespace core {

std::shared_ptr<CharacterSet> CharacterSet::Decode(const engine::Json& data, engine::AssetReader& reader) {
    auto set = std::make_shared<CharacterSet>();
    set->defaultAnimations = reader.OptionalReference<GameCharacterAnimations>(data, "defaultAnimations");
    set->defaultRegularMoveSet =
        reader.OptionalReference<GameCharacterRegularMoveSet>(data, "defaultRegularMoveSet");
    // An entry that fails throws out of Decode, so a partly filled set is not returned.
    catalogjson::ReadEntries(data, "gameCharacters", "hero", true, [&](const engine::Json& entry) {
        set->gameCharacters.Add(GameCharacter::FromJson(entry, reader));
    });
    return set;
}

}  // namespace core
