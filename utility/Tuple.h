#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "utility/EqualityComparer.h"
#include "utility/Format.h"
#include "utility/NullCheck.h"
#include "utility/NumberCulture.h"

namespace utility {

// What every tuple is: a number of items.
class ITuple {
public:
    virtual ~ITuple() = default;
    virtual int Size() const = 0;

protected:
    ITuple() = default;
    ITuple(const ITuple&) = default;
    ITuple& operator=(const ITuple&) = default;
};

template <class... T>
class Tuple;

namespace detail {

template <class T>
std::string TupleItemText(const T& item) {
    const std::string text = FormatValue(MakeFormatArg(item));
    // Numbers read in the device's culture, as the item's own text form gives them.
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
        return NumberCulture::Current().Localize(text);
    return text;
}

}  // namespace detail

// An immutable record of two, three or four items with value equality, a combined hash and a
// text form. Items are compared with their type's default equality (EqualityComparer): NaN equals
// NaN, pointers by identity, std::optional both-null-or-equal. A tuple that may be missing is a
// std::optional<Tuple<...>>, whose == gives the null rules (null equals only null).
template <class... T>
class Tuple final : public ITuple {
    static_assert(sizeof...(T) >= 2 && sizeof...(T) <= 4, "a tuple holds two, three or four items");

public:
    explicit Tuple(T... values) : items(std::move(values)...) {}
    Tuple(const Tuple&) = default;
    Tuple& operator=(const Tuple&) = default;

    const auto& Item1() const { return std::get<0>(items); }
    const auto& Item2() const { return std::get<1>(items); }
    const auto& Item3() const requires(sizeof...(T) >= 3) { return std::get<2>(items); }
    const auto& Item4() const requires(sizeof...(T) >= 4) { return std::get<3>(items); }

    int Size() const override { return static_cast<int>(sizeof...(T)); }

    // False for null and for a tuple of any other item types.
    bool Equals(const ITuple* other) const requires(EqualityComparer<T>::Comparable&&...) {
        const auto* same = dynamic_cast<const Tuple*>(other);
        return same != nullptr && *this == *same;
    }
    bool Equals(const Tuple& other) const requires(EqualityComparer<T>::Comparable&&...) {
        return *this == other;
    }
    friend bool operator==(const Tuple& a, const Tuple& b) requires(EqualityComparer<T>::Comparable&&...) {
        return a.ItemsEqual(b, std::index_sequence_for<T...>{});
    }

    // h = 17, then h = h x 23 + item hash for each item (0 for a null item), wrapping in 32 bits.
    std::int32_t GetHashCode() const {
        std::uint32_t hash = 17;
        std::apply([&hash](const T&... item) { ((hash = hash * 23u + ItemHash(item)), ...); }, items);
        return static_cast<std::int32_t>(hash);
    }

    // "(item1, item2)" and so on, each item in its own text form; a null item prints nothing.
    std::string ToString() const {
        std::string text = "(";
        std::size_t index = 0;
        std::apply(
            [&](const T&... item) {
                ((text += (index++ == 0 ? "" : ", "), text += detail::TupleItemText(item)), ...);
            },
            items);
        return text + ")";
    }

    // Calls the function once with the items in order; a null function throws NullReferenceException.
    template <class F>
    void Unpack(F&& unpackerDelegate) const {
        ThrowIfNullFunction(unpackerDelegate);
        std::apply(std::forward<F>(unpackerDelegate), items);
    }

private:
    template <class Item>
    static std::uint32_t ItemHash(const Item& item) {
        if constexpr (std::is_pointer_v<Item>) {
            if (item == nullptr) return 0;
        }
        return static_cast<std::uint32_t>(EqualityComparer<Item>::GetHashCode(item));
    }

    template <std::size_t... I>
    bool ItemsEqual(const Tuple& other, std::index_sequence<I...>) const {
        return (EqualityComparer<T>::Equals(std::get<I>(items), std::get<I>(other.items)) && ...);
    }

    std::tuple<T...> items;
};

template <class... T>
Tuple(T...) -> Tuple<T...>;

// The factory and unpacking operations, as Tuple<>::Create(3, 7).
template <>
class Tuple<> {
public:
    Tuple() = delete;

    template <class... T>
    requires(sizeof...(T) >= 2 && sizeof...(T) <= 4) static Tuple<std::decay_t<T>...> Create(T&&... items) {
        return Tuple<std::decay_t<T>...>(std::forward<T>(items)...);
    }

    template <class... T>
    static void Unpack(const Tuple<T...>& tuple, T&... items) {
        tuple.Unpack([&items...](const T&... values) { ((items = values), ...); });
    }
};

}  // namespace utility
