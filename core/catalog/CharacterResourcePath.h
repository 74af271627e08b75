#pragma once

#include "core/catalog/ResourcePath.h"

namespace core {

// Where a hero's definition is loaded from, per platform. The catalogue always loads the Android
// path; the iOS one is carried for the editor data and never read.
class CharacterResourcePath {
public:
    ResourcePath androidResourcePath;
    ResourcePath iosResourcePath;

    static CharacterResourcePath FromJson(const engine::Json& object);
};

}  // namespace core
