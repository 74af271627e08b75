#pragma once

#include <string>

#include "utility/Exceptions.h"

namespace VorquelEntity {

// An operation a back end does not offer at all (the web storage's own save screen).
class NotImplementedException : public utility::Exception {
public:
    explicit NotImplementedException(
        const std::string& message = "The method or operation is not implemented.")
        : utility::Exception(message) {}
    const char* TypeName() const noexcept override { return "NotImplementedException"; }
};

}  // namespace VorquelEntity
