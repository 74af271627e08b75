/*
 * Holds one process-wide pointer, null at first, which SetCurrent replaces without deleting the
 * old sink.
 */
#include "core/model/IAchievementSink.h"

namespace core {

namespace {
IAchievementSink* currentSink = nullptr;
}  // namespace

IAchievementSink* IAchievementSink::Current() {
    return currentSink;
}

void IAchievementSink::SetCurrent(IAchievementSink* sink) {
    currentSink = sink;
}

}  // namespace core
