#pragma once

#include "core/catalog/PlatformResourcePaths.h"

namespace core {

// Where a hero's definition is loaded from, per platform.
class CharacterResourcePath : public PlatformResourcePaths<CharacterResourcePath> {};

}  // namespace core
