#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "utility/TypeTraits.h"

namespace utility {

// One argument of a composite format, captured by reference for the duration of one call.
// Integers remember their width (for "X"), floats whether they are single precision (for the
// shortest text form), and any type with a `std::string ToString() const` is printed through it.
class FormatArg {
public:
    enum class Type { Null, Boolean, Signed, Unsigned, Single, Double, Text, Object };

    static FormatArg Null() { return FormatArg(Type::Null); }
    static FormatArg Boolean(bool value) {
        FormatArg arg(Type::Boolean);
        arg.boolean = value;
        return arg;
    }
    static FormatArg Signed(std::int64_t value, int byteWidth) {
        FormatArg arg(Type::Signed);
        arg.signedValue = value;
        arg.byteWidth = byteWidth;
        return arg;
    }
    static FormatArg Unsigned(std::uint64_t value, int byteWidth) {
        FormatArg arg(Type::Unsigned);
        arg.unsignedValue = value;
        arg.byteWidth = byteWidth;
        return arg;
    }
    static FormatArg Single(float value) {
        FormatArg arg(Type::Single);
        arg.singleValue = value;
        return arg;
    }
    static FormatArg Double(double value) {
        FormatArg arg(Type::Double);
        arg.doubleValue = value;
        return arg;
    }
    // The text must outlive the format call.
    static FormatArg Text(std::string_view value) {
        FormatArg arg(Type::Text);
        arg.text = value;
        return arg;
    }
    // The object must outlive the format call.
    template <class T>
    static FormatArg Object(const T& value) {
        FormatArg arg(Type::Object);
        arg.object = &value;
        arg.toString = [](const void* target) -> std::string {
            return static_cast<const T*>(target)->ToString();
        };
        return arg;
    }

    Type GetType() const { return type; }
    bool BooleanValue() const { return boolean; }
    std::int64_t SignedValue() const { return signedValue; }
    std::uint64_t UnsignedValue() const { return unsignedValue; }
    int ByteWidth() const { return byteWidth; }
    float SingleValue() const { return singleValue; }
    double DoubleValue() const { return doubleValue; }
    std::string_view TextValue() const { return text; }
    std::string ObjectText() const { return toString(object); }

private:
    explicit FormatArg(Type argType) : type(argType), unsignedValue(0) {}

    Type type;
    union {
        bool boolean;
        std::int64_t signedValue;
        std::uint64_t unsignedValue;
        float singleValue;
        double doubleValue;
    };
    int byteWidth = 0;
    std::string_view text;
    const void* object = nullptr;
    std::string (*toString)(const void*) = nullptr;
};

namespace detail {

template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
inline constexpr bool IsCharacterType = std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> ||
                                        std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>;

}  // namespace detail

template <class T>
FormatArg MakeFormatArg(const T& value) {
    if constexpr (std::is_same_v<T, FormatArg>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return FormatArg::Boolean(value);
    } else if constexpr (std::is_same_v<T, char>) {
        return FormatArg::Text(std::string_view(&value, 1));
    } else if constexpr (detail::IsCharacterType<T>) {
        static_assert(!detail::IsCharacterType<T>,
                      "format arguments hold UTF-8 text: convert wide characters first");
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return FormatArg::Signed(value, static_cast<int>(sizeof(T)));
    } else if constexpr (std::is_integral_v<T>) {
        return FormatArg::Unsigned(value, static_cast<int>(sizeof(T)));
    } else if constexpr (std::is_same_v<T, float>) {
        return FormatArg::Single(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return FormatArg::Double(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return FormatArg::Null();
    } else if constexpr (std::is_convertible_v<const T&, const char*>) {
        const char* pointer = value;
        return pointer ? FormatArg::Text(std::string_view(pointer)) : FormatArg::Null();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return FormatArg::Text(std::string_view(value));
    } else if constexpr (detail::IsStdOptional<T>::value) {
        return value ? MakeFormatArg(*value) : FormatArg::Null();
    } else if constexpr (detail::HasToString<T>) {
        return FormatArg::Object(value);
    } else {
        static_assert(detail::HasToString<T>, "no text form for this format argument type");
    }
}

// The game's composite formatting (the .NET kind), culture-invariant: "{index[,alignment][:format]}"
// items, with "{{" and "}}" for literal braces.
// - Numbers take the standard formats D, X, B (integers only), F, N, P, E, G and R (floats only),
//   each with an optional precision (there is no C), and custom formats ("0", "0.0", "#,##0",
//   "0%", "0.0E+00", sections split by ';'). Custom formats round halves away from zero, a float
//   first keeping 15 (double) or 7 (float) significant digits; standard formats cut a float's
//   exact binary value, ties to even.
// - A float without a format prints its shortest round-trip text (0.1f -> "0.1", 1e20f -> "1E+20").
// - A bool prints "True" or "False" and a null text nothing; both ignore any format, while an
//   object printed through its ToString() refuses one.
// - Alignment pads with spaces to a width in UTF-16 code units (negative: left-aligned).
// A malformed format string, an index without an argument, or a format that does not fit the
// argument throws FormatException.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{MakeFormatArg(args)...};
    return FormatList(format, list);
}

// The text of one value as "{0:format}" would give it.
std::string FormatValue(const FormatArg& arg, std::string_view itemFormat = {});

}  // namespace utility
