#include "platform/engine/Json.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace detail {

namespace {

std::string Describe(const Json& value) {
    if (value.is_number()) return value.dump();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    const std::string type = value.type_name();
    return (type == "array" || type == "object" ? "an " : "a ") + type;
}

[[noreturn]] void ThrowOutOfRange(const FieldPath& path, std::string_view expected, const Json& value) {
    throw JsonDecodeError("Field '" + path.ToString() + "' should be " + std::string(expected) + ", " +
                          value.dump() + " is out of range");
}

template <class Integer>
void DecodeInteger(const Json& value, const FieldPath& path, std::string_view expected, Integer& out) {
    constexpr Integer lowest = std::numeric_limits<Integer>::min();
    constexpr Integer highest = std::numeric_limits<Integer>::max();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(highest)) ThrowOutOfRange(path, expected, value);
        out = static_cast<Integer>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < lowest || number > highest) ThrowOutOfRange(path, expected, value);
        out = static_cast<Integer>(number);
    } else if (value.is_number_float()) {
        // Other writers put whole numbers as 3.0; anything with a fraction is a wrong record, not ours to
        // round.
        const double number = value.get<double>();
        if (!std::isfinite(number) || std::trunc(number) != number)
            throw JsonDecodeError("Field '" + path.ToString() + "' should be " + std::string(expected) +
                                  ", " + value.dump() + " is not a whole number");
        // The lowest value is a power of two, exact as a double, and so is its negation, one past the
        // highest.
        if (number < static_cast<double>(lowest) || number >= -static_cast<double>(lowest))
            ThrowOutOfRange(path, expected, value);
        out = static_cast<Integer>(number);
    } else {
        ThrowWrongType(path, expected, value);
    }
}

}  // namespace

std::string FieldPath::ToString() const {
    if (parent == nullptr) return std::string(key);
    if (isField) return parent->ToString() + "." + std::string(key);
    return parent->ToString() + "[" + std::to_string(index) + "]";
}

const Json* FindField(const Json& object, std::string_view key) {
    if (object.is_null()) return nullptr;
    if (!object.is_object())
        throw JsonDecodeError("Field '" + std::string(key) + "' can't be read from " + Describe(object) +
                              ", only from an object");
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

void ThrowWrongType(const FieldPath& path, std::string_view expected, const Json& value) {
    throw JsonDecodeError("Field '" + path.ToString() + "' should be " + std::string(expected) + ", not " +
                          Describe(value));
}

void Decode(const Json& value, const FieldPath& path, bool& out) {
    if (!value.is_boolean()) ThrowWrongType(path, "bool", value);
    out = value.get<bool>();
}

void Decode(const Json& value, const FieldPath& path, std::int32_t& out) {
    DecodeInteger(value, path, "int32", out);
}

void Decode(const Json& value, const FieldPath& path, std::int64_t& out) {
    DecodeInteger(value, path, "int64", out);
}

void Decode(const Json& value, const FieldPath& path, float& out) {
    // Earlier builds stored a float that was not a number as null; such records must still load.
    if (value.is_null()) {
        out = 0.0f;
        return;
    }
    if (!value.is_number()) ThrowWrongType(path, "float", value);
    const double number = value.get<double>();
    // Up to half a step past the largest float still rounds to it; the shortest text of FLT_MAX is there.
    constexpr double FirstBeyondFloat = 0x1.ffffffp+127;
    if (!(std::fabs(number) < FirstBeyondFloat)) ThrowOutOfRange(path, "float", value);
    out = static_cast<float>(number);
}

void Decode(const Json& value, const FieldPath& path, double& out) {
    if (!value.is_number()) ThrowWrongType(path, "double", value);
    out = value.get<double>();
}

void Decode(const Json& value, const FieldPath& path, std::string& out) {
    if (!value.is_string()) ThrowWrongType(path, "string", value);
    out = value.get<std::string>();
}

}  // namespace detail

const Json& ReadObject(const Json& object, std::string_view key) {
    static const Json empty = Json::object();
    const Json* value = detail::FindField(object, key);
    if (value == nullptr) return empty;
    if (!value->is_object()) detail::ThrowWrongType(detail::FieldPath{key}, "object", *value);
    return *value;
}

namespace {

// Thrown from inside the parser to stop it at the first array or object past the limit.
struct NestedTooDeep {};

// nlohmann's words without its error number and without the text it last read (a scrambled
// save would put its bytes into the log): "parse error at line 1, column 3: syntax error ...".
std::string ParseErrorText(const nlohmann::json::exception& error) {
    std::string_view text = error.what();
    if (const auto end = text.find("] "); end != std::string_view::npos) text.remove_prefix(end + 2);
    if (const auto lastRead = text.find("; last read"); lastRead != std::string_view::npos)
        text = text.substr(0, lastRead);
    return std::string(text);
}

// Whether no array or object of the text opens inside maxDepth others, counted as the parser
// would meet them (brackets inside strings do not count). A text that is no JSON at all may pass:
// the parser then finds what is wrong with it.
bool NestsWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (depth >= maxDepth) return false;
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

}  // namespace

utility::Result<Json> ParseJson(std::string_view text, int maxDepth) noexcept {
    try {
        // Content files are shallow: they go through the plain parser, much faster than one
        // that stops to count at every array and object.
        if (NestsWithin(text, maxDepth)) return Json::parse(text.begin(), text.end());
        // The parser counts the arrays and objects that enclose the one it starts.
        const Json::parser_callback_t limit = [maxDepth](int depth, Json::parse_event_t event, Json&) {
            if ((event == Json::parse_event_t::array_start || event == Json::parse_event_t::object_start) &&
                depth >= maxDepth)
                throw NestedTooDeep{};
            return true;
        };
        return Json::parse(text.begin(), text.end(), limit);
    } catch (const NestedTooDeep&) {
        return utility::Fail("arrays and objects nest deeper than " + std::to_string(maxDepth) + " levels");
    } catch (const nlohmann::json::exception& error) {
        return utility::Fail(ParseErrorText(error));
    } catch (...) {  // only running out of memory gets here; the text is still not readable
        return utility::Fail("the document is too large to read");
    }
}

std::string DumpCompact(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json FloatToJson(float value) {
    if (!std::isfinite(value)) return nullptr;
    // The float's shortest text, read as a double: the double nlohmann then prints is that short text.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double widened = 0.0;
    std::from_chars(text, written.ptr, widened);
    // Rounding to the double and then to the float can miss it (7.038531e-26 does): write it exactly.
    if (static_cast<float>(widened) != value) widened = value;
    return widened;
}

Json StoredFloatToJson(float value) {
    if (std::isnan(value)) return FloatToJson(0.0f);
    if (std::isinf(value)) return FloatToJson(std::copysign(std::numeric_limits<float>::max(), value));
    return FloatToJson(value);
}

}  // namespace engine
