/*
 * Reads the Android and iOS paths, each from its own nested object, leaving the fields within to
 * ResourcePath::FromJson.
 */
#include "core/catalog/CharacterResourcePath.h"

namespace core {

CharacterResourcePath CharacterResourcePath::FromJson(const engine::Json& object) {
    CharacterResourcePath path;
    path.androidResourcePath = ResourcePath::FromJson(engine::ReadObject(object, "androidResourcePath"));
    path.iosResourcePath = ResourcePath::FromJson(engine::ReadObject(object, "iosResourcePath"));
    return path;
}

}  // namespace core
