#pragma once

#include <string>

#include "platform/engine/resources/NamedHandle.h"

namespace engine {

// How long each clip of the build plays, by name: what the import of its sound file would tell.
// Process-wide, filled by content code as the template registry is. A clip it does not list counts
// as a sound of DefaultSeconds, so a one-shot of an unknown clip still ends.
class AudioClipLengths {
public:
    static constexpr float DefaultSeconds = 1.0f;

    // A length that is not a positive finite number is refused (the clip keeps the default).
    static void Register(std::string name, float seconds);
    static void Remove(const std::string& name);  // tests
    // 0 for none.
    static float Of(const AudioClip& clip);
};

}  // namespace engine
