#pragma once

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace utility {

// How annotations (the attributes of InspectorAttributes.h, DescriptionAttribute, ...) are attached
// to what they annotate: each is paired with a field of a class or a member of an enumeration.
//
// A class lists its fields' annotations in a static member function, which can name private
// fields too:
//
//     static const auto& InspectorAttributes() {
//         static const auto attributes =
//             std::tuple(utility::Annotate(&StoryChapter::identifier, utility::LimitedAttribute(0, 999)));
//         return attributes;
//     }
//
// An enumeration specialises EnumAttributes with the same kind of list, keyed by its members.
// Fields are found by name through their Boost.Describe description (BOOST_DESCRIBE_STRUCT or
// BOOST_DESCRIBE_CLASS), enumeration members through BOOST_DESCRIBE_ENUM.

template <class Key, class Attribute>
struct Annotation {
    Key member;
    Attribute attribute;
};

template <class Key, class Attribute>
Annotation<Key, Attribute> Annotate(Key member, Attribute attribute) {
    return {member, std::move(attribute)};
}

// The text an enumeration member is described by, for EnumExtensions::GetDescription.
class DescriptionAttribute {
public:
    explicit DescriptionAttribute(std::string text) : description(std::move(text)) {}
    const std::string& Description() const { return description; }

private:
    std::string description;
};

// The annotations of an enumeration's members; none unless specialised.
template <class Enum>
struct EnumAttributes {
    static const std::tuple<>& List() {
        static const std::tuple<> none;
        return none;
    }
};

// Marks an enumeration whose values combine as flags: its text then names every flag set
// ("Read, Write"), as EnumExtensions::ToString writes it.
template <class Enum>
inline constexpr bool IsFlagsEnum = false;

namespace detail {

template <class Class>
concept HasInspectorAttributes = requires {
    Class::InspectorAttributes();
};

template <class Attribute, class Key, class List>
const Attribute* FindAnnotation(const List& list, const Key& key) {
    const Attribute* found = nullptr;
    std::apply(
        [&](const auto&... annotation) {
            const auto match = [&](const auto& entry) {
                using Entry = std::remove_cvref_t<decltype(entry)>;
                if constexpr (std::is_same_v<decltype(Entry::attribute), Attribute> &&
                              std::is_same_v<decltype(Entry::member), Key>) {
                    if (!found && entry.member == key) found = &entry.attribute;
                }
            };
            (match(annotation), ...);
            (void)match;  // an empty list uses it not at all
        },
        list);
    return found;
}

}  // namespace detail

// The first annotation of that attribute type on the field, or nullptr.
template <class Attribute, class Class, class Member>
const Attribute* GetFieldAttribute(Member Class::*field) {
    if constexpr (detail::HasInspectorAttributes<Class>)
        return detail::FindAnnotation<Attribute>(Class::InspectorAttributes(), field);
    else
        return nullptr;
}

// The same for a field named by its description (inherited fields included); nullptr for a name
// the description does not list.
template <class Attribute, class Class>
const Attribute* GetFieldAttribute(std::string_view fieldName) {
    namespace describe = boost::describe;
    const Attribute* found = nullptr;
    boost::mp11::mp_for_each<
        describe::describe_members<Class, describe::mod_any_access | describe::mod_inherited>>(
        [&](auto member) {
            if (!found && fieldName == member.name) found = GetFieldAttribute<Attribute>(member.pointer);
        });
    return found;
}

// The first annotation of that attribute type on the enumeration member, or nullptr.
template <class Attribute, class Enum>
requires std::is_enum_v<Enum>
const Attribute* GetEnumMemberAttribute(Enum member) {
    return detail::FindAnnotation<Attribute>(EnumAttributes<Enum>::List(), member);
}

}  // namespace utility
