/*
 * Maps one chapter's progress to and from JSON through the shared record helpers, so the stored
 * keys follow the description in the header.
 */
#include "core/model/PersistentStoryChapterProgress.h"

#include "platform/engine/JsonRecord.h"

namespace core {

engine::Json PersistentStoryChapterProgress::ToJson() const {
    return engine::RecordToJson(*this);
}

PersistentStoryChapterProgress PersistentStoryChapterProgress::FromJson(const engine::Json& json) {
    PersistentStoryChapterProgress progress;
    engine::ReadRecordFields(json, progress);
    return progress;
}

}  // namespace core
