#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "utility/Exceptions.h"

namespace grids::detail {

template <class F>
struct IsStdFunction : std::false_type {};
template <class Signature>
struct IsStdFunction<std::function<Signature>> : std::true_type {};

// What the containers take as a test of a value: anything callable with the value that answers
// a bool, or nullptr. A missing test (nullptr, a null function pointer, an empty std::function)
// is an ArgumentNullException naming the argument, raised before any work.
template <class P, class Arg>
concept PredicateOn =
    std::is_null_pointer_v<std::remove_cvref_t<P>> || std::predicate < const std::remove_cvref_t<P>
&, const Arg& > ;

template <class P>
bool IsMissing(const P& predicate) {
    using Plain = std::remove_cvref_t<P>;
    if constexpr (std::is_null_pointer_v<Plain>) {
        return true;
    } else if constexpr (std::is_pointer_v<Plain> || std::is_member_pointer_v<Plain>) {
        return predicate == nullptr;
    } else if constexpr (IsStdFunction<Plain>::value) {
        return !predicate;
    } else {
        return false;
    }
}

template <class P>
void RequirePredicate(const P& predicate, const char* argumentName) {
    if (IsMissing(predicate)) throw utility::ArgumentNullException(argumentName);
}

template <class P, class Arg>
bool Test(const P& predicate, const Arg& value) {
    if constexpr (std::is_null_pointer_v<std::remove_cvref_t<P>>) {
        return false;  // never reached: RequirePredicate has refused it
    } else {
        return static_cast<bool>(std::invoke(predicate, value));
    }
}

}  // namespace grids::detail
