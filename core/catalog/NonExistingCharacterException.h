#pragma once

#include "core/catalog/CharacterException.h"

namespace core {

// A hero identifier that the catalogue does not hold: an error of use (GetCharacter,
// RetrieveFullCharacter).
class NonExistingCharacterException : public CharacterException<NonExistingCharacterException> {
public:
    static constexpr const char* Name = "NonExistingCharacterException";
    using CharacterException::CharacterException;
};

}  // namespace core
