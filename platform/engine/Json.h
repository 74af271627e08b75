#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "utility/Exceptions.h"
#include "utility/Result.h"

namespace engine {

// The game's records keep their fields in the order they are declared, and so does their text.
using Json = nlohmann::ordered_json;

// A stored record with a field of the wrong type or out of range. The message names the field and
// the type it should have had.
class JsonDecodeError : public utility::Exception {
public:
    using utility::Exception::Exception;
    const char* TypeName() const noexcept override { return "JsonDecodeError"; }
};

namespace detail {

// Where a value sits in its record ("scores[2]", "heroes[0].level"), spelled out only when a
// message needs it. With a parent it is the parent's element `index`, or, when `isField`, the
// field `key` of the record the parent holds.
struct FieldPath {
    std::string_view key;
    const FieldPath* parent = nullptr;
    std::size_t index = 0;
    bool isField = false;

    std::string ToString() const;
};

// The field's value; nullptr when it is missing or null. Throws when the record isn't an object.
const Json* FindField(const Json& object, std::string_view key);

[[noreturn]] void ThrowWrongType(const FieldPath& path, std::string_view expected, const Json& value);

void Decode(const Json& value, const FieldPath& path, bool& out);
void Decode(const Json& value, const FieldPath& path, std::int32_t& out);
void Decode(const Json& value, const FieldPath& path, std::int64_t& out);
void Decode(const Json& value, const FieldPath& path, float& out);
void Decode(const Json& value, const FieldPath& path, double& out);
void Decode(const Json& value, const FieldPath& path, std::string& out);

template <class T>
void Decode(const Json& value, const FieldPath& path, std::vector<T>& out) {
    if (!value.is_array()) ThrowWrongType(path, "array", value);
    out.clear();
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        T element{};  // not decoded in place: std::vector<bool> hands out no bool&
        Decode(value[i], FieldPath{path.key, &path, i}, element);
        out.push_back(std::move(element));
    }
}

template <class T>
struct IsField : std::bool_constant<std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> ||
                                    std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> ||
                                    std::is_same_v<T, double> || std::is_same_v<T, std::string>> {};
template <class T>
struct IsField<std::vector<T>> : IsField<T> {};

}  // namespace detail

// A field of a stored record: the default when it is missing or null, the value when it has the
// type asked for, JsonDecodeError otherwise. Integers never wrap and a float reads as an integer
// only when it is whole. Supports bool, int32, int64, float, double, std::string and vectors of them.
template <class T>
T ReadField(const Json& object, std::string_view key, T defaultValue) {
    static_assert(detail::IsField<T>::value,
                  "ReadField reads bool, int32, int64, float, double, string or vectors");
    const Json* value = detail::FindField(object, key);
    if (value == nullptr) return defaultValue;
    T result{};
    detail::Decode(*value, detail::FieldPath{key}, result);
    return result;
}

// A nested record: an empty object when missing or null, JsonDecodeError when it isn't an object.
// The record is the one inside `object` (not a copy), so it lives as long as that.
const Json& ReadObject(const Json& object, std::string_view key);

// How deep arrays and objects may nest in a document read from outside the program (saves, cloud
// saved games, the save server's answers, bundles, resources). The game's own documents stay far
// below it. Copying, comparing and printing a document recurse, so a deeper one is refused before
// anything walks it.
inline constexpr int MaxJsonDepth = 64;

// Every JSON text that comes from outside is read here: one whole document of valid UTF-8 whose
// arrays and objects nest at most `maxDepth` levels, or a failure saying what is wrong with it.
// Never throws.
utility::Result<Json> ParseJson(std::string_view text, int maxDepth = MaxJsonDepth) noexcept;

// One line, no spaces, UTF-8 as is; invalid UTF-8 becomes U+FFFD instead of an exception.
std::string DumpCompact(const Json& value);

// A single-precision field written so that it reads back as the same float, and short: 0.1f is
// written 0.1, not 0.10000000149011612. (nlohmann's printer misses the shortest text for about one
// float in 700, e.g. 1.0004189000000001; it still reads back as the same float.) JSON has no NaN
// or infinity: those are written as null, for documents whose readers take null as "no value".
Json FloatToJson(float value);

// A float of a stored record, which must read back whatever the record held: NaN is stored as 0
// and an infinity as the largest finite float of its sign (a record's floats are ratios, and a
// number where the layout says float keeps the record readable by any reader). Finite values are
// written as FloatToJson writes them.
Json StoredFloatToJson(float value);

}  // namespace engine
