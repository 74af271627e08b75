#pragma once

#include "utility/Exceptions.h"

namespace utility {

// The fixed errors of the game's indexed collections, shared by every container here.
[[noreturn]] inline void ThrowIndexOutOfRange(const char* paramName = "index") {
    throw ArgumentOutOfRangeException(
        paramName, "Index was out of range. Must be non-negative and less than the size of the collection.");
}

[[noreturn]] inline void ThrowCollectionModified() {
    throw InvalidOperationException("Collection was modified; enumeration operation may not execute.");
}

}  // namespace utility
