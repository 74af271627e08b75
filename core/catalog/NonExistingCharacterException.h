#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "utility/Exceptions.h"

namespace core {

// A hero identifier that the catalogue does not hold: an error of use (GetCharacter,
// RetrieveFullCharacter).
class NonExistingCharacterException : public utility::Exception {
public:
    NonExistingCharacterException() : NonExistingCharacterException(DefaultMessage(), 0) {}
    explicit NonExistingCharacterException(std::int32_t character)
        : NonExistingCharacterException(DefaultMessage(), character) {}
    explicit NonExistingCharacterException(const std::string& message)
        : NonExistingCharacterException(message, 0) {}
    NonExistingCharacterException(const std::string& message, std::int32_t character)
        : utility::Exception(message), characterId(character) {}
    NonExistingCharacterException(const std::string& message, const std::exception& inner)
        : NonExistingCharacterException(message, inner, 0) {}
    NonExistingCharacterException(const std::string& message, const std::exception& inner,
                                  std::int32_t character)
        : utility::Exception(message), characterId(character), innerMessage(inner.what()) {}

    std::int32_t CharacterId() const { return characterId; }
    // The message of the error this one wraps; empty when it wraps none.
    const std::string& InnerMessage() const { return innerMessage; }
    const char* TypeName() const noexcept override { return "NonExistingCharacterException"; }

private:
    static std::string DefaultMessage() {
        return "Exception of type 'NonExistingCharacterException' was thrown.";
    }

    std::int32_t characterId = 0;
    std::string innerMessage;
};

}  // namespace core
