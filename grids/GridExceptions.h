#pragma once

#include <string>

#include "utility/Exceptions.h"

namespace grids {

// An operation a container offers in name only: an enumerator's reset. The containers' walks
// only go forward; a new pass starts with a new enumerator.
class NotSupportedException : public utility::Exception {
public:
    explicit NotSupportedException(const std::string& message = "Specified method is not supported.")
        : utility::Exception(message) {}
    const char* TypeName() const noexcept override { return "NotSupportedException"; }
};

}  // namespace grids
