#include "core/model/PersistentStoryChapterProgress.h"

namespace core {

engine::Json PersistentStoryChapterProgress::ToJson() const {
    engine::Json json = engine::Json::object();
    json["identifier"] = identifier;
    json["isCompleted"] = isCompleted;
    json["completionRatio"] = engine::FloatToJson(completionRatio);
    return json;
}

PersistentStoryChapterProgress PersistentStoryChapterProgress::FromJson(const engine::Json& json) {
    PersistentStoryChapterProgress progress;
    progress.identifier = engine::ReadField<std::int32_t>(json, "identifier", 0);
    progress.isCompleted = engine::ReadField<bool>(json, "isCompleted", false);
    progress.completionRatio = engine::ReadField<float>(json, "completionRatio", 0.0f);
    return progress;
}

}  // namespace core
