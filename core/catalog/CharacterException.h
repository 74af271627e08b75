#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "utility/Exceptions.h"

namespace core {

// What the catalogue's hero errors share: the hero they concern, the message of an error they wrap,
// and the platform's usual constructors. `Derived` names itself with a static `Name`, which is
// both its type name and part of its default message.
template <class Derived>
class CharacterException : public utility::Exception {
public:
    CharacterException() : CharacterException(DefaultMessage(), 0) {}
    explicit CharacterException(std::int32_t hero) : CharacterException(DefaultMessage(), hero) {}
    explicit CharacterException(const std::string& message) : CharacterException(message, 0) {}
    CharacterException(const std::string& message, std::int32_t hero)
        : utility::Exception(message), characterId(hero) {}
    CharacterException(const std::string& message, const std::exception& inner)
        : CharacterException(message, inner, 0) {}
    CharacterException(const std::string& message, const std::exception& inner, std::int32_t hero)
        : utility::Exception(message), characterId(hero), innerMessage(inner.what()) {}

    std::int32_t CharacterId() const { return characterId; }
    // The message of the error this one wraps; empty when it wraps none.
    const std::string& InnerMessage() const { return innerMessage; }
    const char* TypeName() const noexcept override { return Derived::Name; }

private:
    static std::string DefaultMessage() {
        return "Exception of type '" + std::string(Derived::Name) + "' was thrown.";
    }

    std::int32_t characterId = 0;
    std::string innerMessage;
};

}  // namespace core
