#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>
#include <exception>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "utility/EnumExtensions.h"
#include "utility/Exceptions.h"
#include "utility/Format.h"
#include "utility/TypeName.h"
#include "utility/TypeTraits.h"

namespace utility {

namespace detail {

template <class T>
struct IsSmartPointer : std::false_type {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};

// What may be missing: an optional, or a pointer to an object (a text pointer is a text).
template <class T>
inline constexpr bool IsNullable = IsStdOptional<T>::value || IsSmartPointer<T>::value ||
                                   (std::is_pointer_v<T> && !std::is_convertible_v<T, const char*> &&
                                    !std::is_function_v<std::remove_pointer_t<T>>);

template <class T>
inline constexpr bool IsText = std::is_convertible_v<const T&, std::string_view>;

template <class T>
inline constexpr bool IsCollection = std::ranges::input_range<const T> && !IsText<T>;

}  // namespace detail

// Debugging views of objects: a value's text and a recursive dump of its fields. Fields are those
// of the type's Boost.Describe description (BOOST_DESCRIBE_STRUCT or BOOST_DESCRIBE_CLASS, with the
// described bases' fields first); a type without one shows no fields. Optionals and pointers stand
// for what they hold or point to, and read as null when they hold nothing.
class ObjectExtensions {
public:
    ObjectExtensions() = delete;

    // The indentation of the dump's levels: nothing at level 0, otherwise level - 1 copies of
    // Spaces, then Trail.
    static constexpr std::string_view Spaces = "|   ";
    static constexpr std::string_view Trail = "|...";

    // A value's text: texts as they are, "True" or "False", numbers in the invariant culture
    // (floats in their shortest round-trip form), an enumeration member's name, "null" for a
    // missing value, a pair as "[first, second]", a type's own ToString(), and otherwise the type's
    // dotted name (as for a collection).
    template <class T>
    static std::string ToText(const T& value);

    // One line "{indent}{name} = {text}" per field, in the order the description gives them, a
    // text value between double quotes, a missing value as null and nothing below it. Below each
    // field the dump of its value one level deeper; below a collection first one line per item,
    // "{name}[{i}] = {text}", one level deeper, each followed by the item's dump two levels
    // deeper. Past level 4 the dump is empty, which ends pointer cycles. An exception while a
    // field is written (a throwing ToString) ends that field's part; the dump goes on with the
    // next field. Dumping a missing object itself throws NullReferenceException.
    template <class T>
    static std::string Dump(const T& obj, int recursionLevel = 0);

    static std::string Indentation(int level) {
        std::string indentation;
        if (level <= 0) return indentation;
        for (int i = 1; i < level; ++i) indentation += Spaces;
        indentation += Trail;
        return indentation;
    }

private:
    template <class T>
    static bool IsMissing(const T& value) {
        if constexpr (detail::IsNullable<T>)
            return !value || IsMissing(*value);
        else
            return false;
    }

    // The value an optional or pointer stands for (its innermost one); call only when not missing.
    template <class T>
    static const auto& Target(const T& value) {
        if constexpr (detail::IsNullable<T>)
            return Target(*value);
        else
            return value;
    }

    template <class T>
    static void DumpField(std::string& text, std::string_view name, const T& value, int level);
};

template <class T>
std::string ObjectExtensions::ToText(const T& value) {
    if constexpr (detail::IsNullable<T>) {
        return IsMissing(value) ? std::string("null") : ToText(Target(value));
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return "null";
    } else if constexpr (detail::IsText<T>) {
        if constexpr (std::is_convertible_v<const T&, const char*>) {
            const char* pointer = value;
            if (!pointer) return "null";
        }
        return std::string(std::string_view(value));
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (boost::describe::has_describe_enumerators<T>::value)
            return EnumExtensions::ToString(value);
        else
            return ToText(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T> || detail::HasToString<T>) {
        return Format("{0}", value);
    } else if constexpr (detail::IsPair<T>::value) {
        return "[" + ToText(value.first) + ", " + ToText(value.second) + "]";
    } else {
        return DottedTypeName(typeid(T));
    }
}

template <class T>
std::string ObjectExtensions::Dump(const T& obj, int recursionLevel) {
    namespace describe = boost::describe;
    if (recursionLevel > 4) return {};
    if constexpr (detail::IsNullable<T>) {
        if (IsMissing(obj)) throw NullReferenceException();
        return Dump(Target(obj), recursionLevel);
    } else {
        std::string text;
        if constexpr (describe::has_describe_members<T>::value) {
            constexpr unsigned everyField = describe::mod_any_access | describe::mod_any_member |
                                            describe::mod_inherited | describe::mod_hidden;
            boost::mp11::mp_for_each<describe::describe_members<T, everyField>>([&](auto member) {
                using Member = decltype(member);
                if constexpr ((Member::modifiers & describe::mod_function) == 0) {
                    try {
                        if constexpr ((Member::modifiers & describe::mod_static) != 0)
                            DumpField(text, member.name, *member.pointer, recursionLevel);
                        else
                            DumpField(text, member.name, obj.*member.pointer, recursionLevel);
                    } catch (const std::exception&) {
                        // The field's part ends where it failed.
                    }
                }
            });
        }
        return text;
    }
}

template <class T>
void ObjectExtensions::DumpField(std::string& text, std::string_view name, const T& value, int level) {
    const std::string indentation = Indentation(level);
    if (IsMissing(value)) {
        text.append(indentation).append(name).append(" = null\n");
        return;
    }
    const auto& target = Target(value);
    using TargetType = std::remove_cvref_t<decltype(target)>;
    const std::string valueText = ToText(target);
    text.append(indentation).append(name).append(" = ");
    if constexpr (detail::IsText<TargetType>)
        text.append("\"").append(valueText).append("\"\n");
    else
        text.append(valueText).append("\n");
    if constexpr (detail::IsCollection<TargetType>) {
        const std::string itemIndentation = Indentation(level + 1);
        int index = 0;
        for (const auto& item : target) {
            // Whole lines only: a failing item text leaves no half line behind.
            const std::string itemText = ToText(item);
            text.append(itemIndentation).append(name).append("[" + std::to_string(index++) + "] = ");
            text.append(itemText).append("\n");
            if (!IsMissing(item)) text.append(Dump(item, level + 2));
        }
    }
    text.append(Dump(target, level + 1));
}

}  // namespace utility
