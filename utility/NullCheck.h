#pragma once

#include "utility/Exceptions.h"

namespace utility {

// Throws NullReferenceException for a null function (an empty std::function or a null function
// pointer), as calling a missing delegate does in the game's rules. Lambdas are never null.
template <class F>
void ThrowIfNullFunction(const F& function) {
    if constexpr (requires { function == nullptr; }) {
        if (function == nullptr) throw NullReferenceException();
    }
}

}  // namespace utility
