#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Json.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Material.h"
#include "platform/engine/ui/Sprite.h"

// Reading the catalogue's named pictures, materials and colours, and its editor lists, from their
// stored form.
namespace core::catalogjson {

// A name, or null / missing for none (an empty name).
engine::Sprite ReadSprite(const engine::Json& object, std::string_view key);
engine::Texture2D ReadTexture(const engine::Json& object, std::string_view key);
engine::Material ReadMaterial(const engine::Json& object, std::string_view key);
// {"r": .., "g": .., "b": .., "a": ..}, each channel defaulting to the fallback's.
engine::Color ReadColor(const engine::Json& object, std::string_view key, engine::Color fallback);

// How the catalogue's messages name an entry of one of its lists: "gameCharacters[3] (hero 4
// "Brann")"; without an identifier only the place, without a name none.
std::string EntryLabel(std::string_view list, std::size_t index, std::string_view noun,
                       std::optional<std::int64_t> identifier, std::optional<std::string_view> name);

// The label of a stored entry, as far as it reads: its identifier and, when `named`, its name.
std::string StoredEntryLabel(std::string_view list, std::size_t index, std::string_view noun, bool named,
                             const engine::Json& entry);

// Reads the editor list `list` of `data` ({"values": [...]}, none when missing), handing each entry
// to `read`; an entry that does not read fails the whole list, named by its stored label.
template <class Read>
void ReadEntries(const engine::Json& data, std::string_view list, std::string_view noun, bool named,
                 Read read) {
    const engine::Json& object = engine::ReadObject(data, list);
    const engine::Json* values = engine::detail::FindField(object, "values");
    if (values == nullptr) return;
    if (!values->is_array()) {
        const std::string path = std::string(list) + ".values";
        engine::detail::ThrowWrongType({path}, "array", *values);
    }
    for (std::size_t i = 0; i < values->size(); ++i) {
        const engine::Json& entry = (*values)[i];
        try {
            read(entry);
        } catch (const std::exception& error) {
            throw engine::JsonDecodeError(StoredEntryLabel(list, i, noun, named, entry) + ": " +
                                          error.what());
        }
    }
}

}  // namespace core::catalogjson
