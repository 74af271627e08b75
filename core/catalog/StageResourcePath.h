#pragma once

#include "core/catalog/ResourcePath.h"

namespace core {

// Where a stage's definition is loaded from, per platform; only the Android path is read.
class StageResourcePath {
public:
    ResourcePath androidResourcePath;
    ResourcePath iosResourcePath;

    static StageResourcePath FromJson(const engine::Json& object);
};

}  // namespace core
