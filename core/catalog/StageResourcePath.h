#pragma once

#include "core/catalog/PlatformResourcePaths.h"

namespace core {

// Where a stage's definition is loaded from, per platform.
class StageResourcePath : public PlatformResourcePaths<StageResourcePath> {};

}  // namespace core
