#pragma once

#include <string>

#include "utility/Exceptions.h"

namespace core {

// An answer of the wrong asset type reached a catalogue: an error of the editor data.
class InvalidCastException : public utility::Exception {
public:
    explicit InvalidCastException(const std::string& message = "Specified cast is not valid.")
        : utility::Exception(message) {}
    const char* TypeName() const noexcept override { return "InvalidCastException"; }
};

}  // namespace core
