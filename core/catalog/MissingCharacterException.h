#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "utility/Exceptions.h"

namespace core {

// A hero that should have been loaded and is not. Declared with its sibling for the editor data's
// sake; nothing raises it.
class MissingCharacterException : public utility::Exception {
public:
    MissingCharacterException() : MissingCharacterException(DefaultMessage(), 0) {}
    explicit MissingCharacterException(std::int32_t characterId)
        : MissingCharacterException(DefaultMessage(), characterId) {}
    explicit MissingCharacterException(const std::string& message) : MissingCharacterException(message, 0) {}
    MissingCharacterException(const std::string& message, std::int32_t characterId)
        : utility::Exception(message), characterId(characterId) {}
    MissingCharacterException(const std::string& message, const std::exception& inner)
        : MissingCharacterException(message, inner, 0) {}
    MissingCharacterException(const std::string& message, const std::exception& inner,
                              std::int32_t characterId)
        : utility::Exception(message), characterId(characterId), innerMessage(inner.what()) {}

    std::int32_t CharacterId() const { return characterId; }
    // The message of the error this one wraps; empty when it wraps none.
    const std::string& InnerMessage() const { return innerMessage; }
    const char* TypeName() const noexcept override { return "MissingCharacterException"; }

private:
    static std::string DefaultMessage() {
        return "Exception of type 'MissingCharacterException' was thrown.";
    }

    std::int32_t characterId = 0;
    std::string innerMessage;
};

}  // namespace core
