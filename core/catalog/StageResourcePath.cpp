/*
 * Builds a stage's resource paths from a JSON object, reading the Android and the iOS entry into
 * one value.
 */
#include "core/catalog/StageResourcePath.h"

namespace core {

StageResourcePath StageResourcePath::FromJson(const engine::Json& object) {
    StageResourcePath path;
    path.androidResourcePath = ResourcePath::FromJson(engine::ReadObject(object, "androidResourcePath"));
    path.iosResourcePath = ResourcePath::FromJson(engine::ReadObject(object, "iosResourcePath"));
    return path;
}

}  // namespace core
