#pragma once

#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "utility/TypeTraits.h"

namespace utility {

namespace detail {

template <class T>
concept HasEqualsMember = requires(const T& a, const T& b) {
    { a.Equals(b) } -> std::convertible_to<bool>;
};

template <class T>
concept HasHashCodeMember = requires(const T& value) {
    { value.GetHashCode() } -> std::convertible_to<std::int32_t>;
};

}  // namespace detail

// The default equality and hash of an item type, as the game's collections and records use them:
// value equality for numbers (two NaNs are equal, 0 and -0 are equal), both-null-or-equal for
// optional values, a type's own Equals/GetHashCode members where it has them, otherwise == and
// std::hash. The number hashes are those of the game's platform (an int hashes to itself, a
// float to its bit pattern with both zeros 0).
template <class T>
struct EqualityComparer {
    static constexpr bool Comparable = [] {
        if constexpr (std::is_floating_point_v<T>) {
            return true;
        } else if constexpr (detail::IsStdOptional<T>::value) {
            return EqualityComparer<typename T::value_type>::Comparable;
        } else if constexpr (detail::HasEqualsMember<T>) {
            return true;
        } else {
            return std::equality_comparable<T>;
        }
    }();

    static bool Equals(const T& a, const T& b) requires Comparable {
        if constexpr (std::is_floating_point_v<T>) {
            return a == b || (std::isnan(a) && std::isnan(b));
        } else if constexpr (detail::IsStdOptional<T>::value) {
            if (!a.has_value() || !b.has_value()) return a.has_value() == b.has_value();
            return EqualityComparer<typename T::value_type>::Equals(*a, *b);
        } else if constexpr (detail::HasEqualsMember<T>) {
            return a.Equals(b);
        } else {
            return a == b;
        }
    }

    static std::int32_t GetHashCode(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? 1 : 0;
        } else if constexpr (std::is_integral_v<T> && sizeof(T) <= 4) {
            return static_cast<std::int32_t>(value);
        } else if constexpr (std::is_integral_v<T>) {
            const auto bits = static_cast<std::uint64_t>(value);
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^
                                             static_cast<std::uint32_t>(bits >> 32));
        } else if constexpr (std::is_same_v<T, float>) {
            auto bits = std::bit_cast<std::uint32_t>(value);
            // Both zeros hash alike, and so do all NaNs.
            if (((bits - 1) & 0x7FFFFFFFu) >= 0x7F7FFFFFu) bits &= 0x7F800000u;
            return static_cast<std::int32_t>(bits);
        } else if constexpr (std::is_same_v<T, double>) {
            auto bits = std::bit_cast<std::uint64_t>(value);
            if (((bits - 1) & 0x7FFFFFFFFFFFFFFFull) >= 0x7FEFFFFFFFFFFFFFull) bits &= 0x7FF0000000000000ull;
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^
                                             static_cast<std::uint32_t>(bits >> 32));
        } else if constexpr (detail::IsStdOptional<T>::value) {
            return value ? EqualityComparer<typename T::value_type>::GetHashCode(*value) : 0;
        } else if constexpr (detail::HasHashCodeMember<T>) {
            return static_cast<std::int32_t>(value.GetHashCode());
        } else {
            return static_cast<std::int32_t>(std::hash<T>{}(value));
        }
    }
};

}  // namespace utility
