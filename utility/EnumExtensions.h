#pragma once

#include <algorithm>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "utility/Exceptions.h"
#include "utility/MemberAttributes.h"

namespace utility {

// Texts, annotations and flag arithmetic of enumeration values. Member names come from the
// enumeration's Boost.Describe description (BOOST_DESCRIBE_ENUM), annotations from its
// EnumAttributes.
class EnumExtensions {
public:
    EnumExtensions() = delete;

    // The member's name; for a flags enumeration (IsFlagsEnum) that no single member names, the
    // names of its flags from the lowest, joined by ", "; otherwise (or when some bits have no
    // name) the value in decimal.
    template <class Enum>
    requires std::is_enum_v<Enum>
    static std::string ToString(Enum e);

    // The description attached to the member the value's text names; that text when there is no
    // such member (a combination of flags) or no description.
    template <class Enum>
    requires std::is_enum_v<Enum>
    static std::string GetDescription(Enum e) {
        const std::string text = ToString(e);
        if (!NamesAMember(e, text)) return text;
        const DescriptionAttribute* description = GetEnumMemberAttribute<DescriptionAttribute>(e);
        return description ? description->Description() : text;
    }

    // The first attribute of that type attached to the member the value's text names, or nullptr
    // (also for a value that names no single member).
    template <class Attribute, class Enum>
    requires std::is_enum_v<Enum>
    static const Attribute* GetAttribute(Enum e) {
        return NamesAMember(e, ToString(e)) ? GetEnumMemberAttribute<Attribute>(e) : nullptr;
    }

    // The value with every flag's bits added or removed, worked on unsigned 64-bit views. A
    // negative value or flag has no such view: OverflowException.
    template <class Enum>
    requires std::is_enum_v<Enum>
    static Enum SetFlags(Enum e, std::span<const Enum> flags) {
        std::uint64_t bits = Unsigned(e);
        for (const Enum flag : flags) bits |= Unsigned(flag);
        return static_cast<Enum>(bits);
    }
    template <class Enum>
    requires std::is_enum_v<Enum>
    static Enum SetFlags(Enum e, std::initializer_list<Enum> flags) {
        return SetFlags(e, std::span<const Enum>(flags.begin(), flags.size()));
    }
    template <class Enum>
    requires std::is_enum_v<Enum>
    static Enum SetFlag(Enum e, Enum flag) { return SetFlags(e, {flag}); }

    template <class Enum>
    requires std::is_enum_v<Enum>
    static Enum ClearFlags(Enum e, std::span<const Enum> flags) {
        std::uint64_t bits = Unsigned(e);
        for (const Enum flag : flags) bits &= ~Unsigned(flag);
        return static_cast<Enum>(bits);
    }
    template <class Enum>
    requires std::is_enum_v<Enum>
    static Enum ClearFlags(Enum e, std::initializer_list<Enum> flags) {
        return ClearFlags(e, std::span<const Enum>(flags.begin(), flags.size()));
    }
    template <class Enum>
    requires std::is_enum_v<Enum>
    static Enum ClearFlag(Enum e, Enum flag) { return ClearFlags(e, {flag}); }

private:
    template <class Enum>
    static std::uint64_t Unsigned(Enum e) {
        const auto value = static_cast<std::underlying_type_t<Enum>>(e);
        if constexpr (std::is_signed_v<std::underlying_type_t<Enum>>) {
            if (value < 0) throw OverflowException("Value was either too large or too small for a UInt64.");
        }
        return static_cast<std::uint64_t>(value);
    }

    template <class Enum>
    static bool NamesAMember(Enum e, std::string_view text) {
        bool found = false;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto member) {
            if (member.value == e && text == member.name) found = true;
        });
        return found;
    }

    template <class Enum>
    static std::string Decimal(Enum e) {
        const auto value = static_cast<std::underlying_type_t<Enum>>(e);
        if constexpr (std::is_signed_v<decltype(value)>)
            return std::to_string(static_cast<std::int64_t>(value));
        else
            return std::to_string(static_cast<std::uint64_t>(value));
    }
};

template <class Enum>
requires std::is_enum_v<Enum> std::string EnumExtensions::ToString(Enum e) {
    namespace describe = boost::describe;
    std::string name;
    bool named = false;
    boost::mp11::mp_for_each<describe::describe_enumerators<Enum>>([&](auto member) {
        if (!named && member.value == e) {
            name = member.name;
            named = true;
        }
    });
    if (named || !IsFlagsEnum<Enum>) return named ? name : Decimal(e);

    // The flags, from the largest down: each member whose bits are all set takes them away.
    struct Flag {
        std::uint64_t bits;
        int order;  // in the description, which breaks ties between equal values
        const char* name;
    };
    std::vector<Flag> flags;
    boost::mp11::mp_for_each<describe::describe_enumerators<Enum>>([&](auto member) {
        const auto bits = static_cast<std::uint64_t>(static_cast<std::underlying_type_t<Enum>>(member.value));
        if (bits != 0) flags.push_back({bits, static_cast<int>(flags.size()), member.name});
    });
    std::sort(flags.begin(), flags.end(), [](const Flag& a, const Flag& b) {
        return a.bits != b.bits ? a.bits > b.bits : a.order < b.order;
    });
    auto left = static_cast<std::uint64_t>(static_cast<std::underlying_type_t<Enum>>(e));
    std::vector<const char*> names;
    for (const Flag& flag : flags) {
        if ((left & flag.bits) == flag.bits) {
            left &= ~flag.bits;
            names.push_back(flag.name);
        }
    }
    if (left != 0 || names.empty()) return Decimal(e);
    std::string text;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!text.empty()) text += ", ";
        text += *it;
    }
    return text;
}

}  // namespace utility
