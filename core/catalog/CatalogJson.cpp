/*
 * Turns stored JSON fields into engine handles and colours, and builds the labels by which error
 * messages name list entries. The readers give ReadField an empty default, so an absent name ends
 * up as an empty one. StoredEntryLabel gathers what it can from a raw entry and leaves the wording
 * to EntryLabel.
 */
#include "core/catalog/CatalogJson.h"

#include <string>

namespace core::catalogjson {

engine::Sprite ReadSprite(const engine::Json& object, std::string_view key) {
    std::string name = engine::ReadField(object, key, std::string());
    return name.empty() ? engine::Sprite{} : engine::Sprite::Named(std::move(name));
}

engine::Texture2D ReadTexture(const engine::Json& object, std::string_view key) {
    return engine::Texture2D{engine::ReadField(object, key, std::string())};
}

engine::Material ReadMaterial(const engine::Json& object, std::string_view key) {
    return engine::Material(engine::ReadField(object, key, std::string()));
}

engine::Color ReadColor(const engine::Json& object, std::string_view key, engine::Color fallback) {
    const engine::Json& color = engine::ReadObject(object, key);
    return engine::Color(engine::ReadField(color, "r", fallback.r), engine::ReadField(color, "g", fallback.g),
                         engine::ReadField(color, "b", fallback.b),
                         engine::ReadField(color, "a", fallback.a));
}

std::string EntryLabel(std::string_view list, std::size_t index, std::string_view noun,
                       std::optional<std::int64_t> identifier, std::optional<std::string_view> name) {
    std::string label = std::string(list) + "[" + std::to_string(index) + "]";
    // A name without an identifier is dropped here: the label is then just the list and the index.
    if (!identifier) return label;
    label += " (" + std::string(noun) + " " + std::to_string(*identifier);
    if (name) label += " \"" + std::string(*name) + "\"";
    return label + ")";
}

std::string StoredEntryLabel(std::string_view list, std::size_t index, std::string_view noun, bool named,
                             const engine::Json& entry) {
    std::optional<std::int64_t> identifier;
    std::optional<std::string_view> name;
    // ReadEntries calls this while reporting a failed entry, so each type is tested before the
    // value is taken; a wrong one is left out rather than raising a second error.
    if (entry.is_object()) {
        if (const auto id = entry.find("identifier"); id != entry.end() && id->is_number_integer())
            identifier = id->get<std::int64_t>();
        // The view points into the entry's own string, which outlives the EntryLabel call that
        // copies it.
        if (const auto found = entry.find("name"); named && found != entry.end() && found->is_string())
            name = found->get_ref<const std::string&>();
    }
    return EntryLabel(list, index, noun, identifier, name);
}

}  // namespace core::catalogjson
