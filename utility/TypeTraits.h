/*
 * Compile-time test for std::optional; const or reference-qualified optionals match the false
 * primary template.
 */
#pragma once

#include <optional>
#include <type_traits>

namespace utility::detail {

template <class T>
struct IsStdOptional : std::false_type {};
template <class T>
struct IsStdOptional<std::optional<T>> : std::true_type {};

}  // namespace utility::detail
