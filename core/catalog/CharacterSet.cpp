#include "core/catalog/CharacterSet.h"

#include <string>

namespace core {

namespace {

// "gameCharacters[3] (hero 4 "Brann")", as far as the entry can be read.
std::string EntryLabel(const engine::Json& entry, std::size_t index) {
    std::string label = "gameCharacters[" + std::to_string(index) + "]";
    if (!entry.is_object()) return label;
    if (const auto id = entry.find("identifier"); id != entry.end() && id->is_number_integer())
        label += " (hero " + std::to_string(id->get<std::int64_t>());
    else
        return label;
    if (const auto name = entry.find("name"); name != entry.end() && name->is_string())
        label += " \"" + name->get<std::string>() + "\"";
    return label + ")";
}

}  // namespace

std::shared_ptr<CharacterSet> CharacterSet::Decode(const engine::Json& data, engine::AssetReader& reader) {
    auto set = std::make_shared<CharacterSet>();
    set->defaultAnimations = reader.OptionalReference<GameCharacterAnimations>(data, "defaultAnimations");
    set->defaultRegularMoveSet =
        reader.OptionalReference<GameCharacterRegularMoveSet>(data, "defaultRegularMoveSet");
    const engine::Json& list = engine::ReadObject(data, "gameCharacters");
    const engine::Json* values = engine::detail::FindField(list, "values");
    if (values == nullptr) return set;
    if (!values->is_array()) engine::detail::ThrowWrongType({"gameCharacters.values"}, "array", *values);
    for (std::size_t i = 0; i < values->size(); ++i) {
        const engine::Json& entry = (*values)[i];
        try {
            set->gameCharacters.Add(GameCharacter::FromJson(entry, reader));
        } catch (const std::exception& error) {
            throw engine::JsonDecodeError(EntryLabel(entry, i) + ": " + error.what());
        }
    }
    return set;
}

}  // namespace core
