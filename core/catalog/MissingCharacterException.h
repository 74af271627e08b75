#pragma once

#include "core/catalog/CharacterException.h"

namespace core {

// A hero that should have been loaded and is not. Declared with its sibling for the editor data's
// sake; nothing raises it.
class MissingCharacterException : public CharacterException<MissingCharacterException> {
public:
    static constexpr const char* Name = "MissingCharacterException";
    using CharacterException::CharacterException;
};

}  // namespace core
