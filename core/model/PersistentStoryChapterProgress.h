#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

#include "platform/engine/Json.h"

namespace core {

// One chapter's result in the player record, stored as the fields the description below the
// class lists.
class PersistentStoryChapterProgress {
public:
    PersistentStoryChapterProgress() = default;
    PersistentStoryChapterProgress(std::int32_t chapter, bool completed, float ratio)
        : identifier(chapter), isCompleted(completed), completionRatio(ratio) {}

    engine::Json ToJson() const;
    // Missing fields read as 0 or false; a field of the wrong type throws engine::JsonDecodeError.
    static PersistentStoryChapterProgress FromJson(const engine::Json& json);

    friend bool operator==(const PersistentStoryChapterProgress&,
                           const PersistentStoryChapterProgress&) = default;

    std::int32_t identifier = 0;
    bool isCompleted = false;
    float completionRatio = 0.0f;  // share of the chapter achieved, 0..1
};

BOOST_DESCRIBE_STRUCT(PersistentStoryChapterProgress, (), (identifier, isCompleted, completionRatio))

}  // namespace core
