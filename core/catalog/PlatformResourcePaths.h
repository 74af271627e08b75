#pragma once

#include "core/catalog/ResourcePath.h"
#include "platform/engine/Json.h"

namespace core {

// Where a catalogue entry's definition is loaded from, per platform: what the hero's and the
// stage's paths share. The catalogues always load the Android path; the iOS one is carried for
// the editor data and never read.
template <class Derived>
class PlatformResourcePaths {
public:
    ResourcePath androidResourcePath;
    ResourcePath iosResourcePath;

    static Derived FromJson(const engine::Json& object) {
        Derived paths;
        paths.androidResourcePath = ResourcePath::FromJson(engine::ReadObject(object, "androidResourcePath"));
        paths.iosResourcePath = ResourcePath::FromJson(engine::ReadObject(object, "iosResourcePath"));
        return paths;
    }
};

}  // namespace core
