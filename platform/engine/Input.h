#pragma once

#include <cstdint>
#include <vector>

#include "utility/EnumName.h"

namespace engine {

// The keys the game's developer tools read, with the engine's numbers.
enum class KeyCode { A = 97, Q = 113, S = 115, W = 119 };
BOOST_DESCRIBE_ENUM(KeyCode, A, Q, S, W)

// Keyboard input of the current engine. The headless stand-in has no keyboard: a driver (a test,
// a script) releases keys, and a released key reads as up during the next frame only.
class Input {
public:
    // Whether the key was released in this frame.
    static bool GetKeyUp(KeyCode key);
    // The key goes up in the next frame.
    static void ReleaseKey(KeyCode key);

    struct Release {
        KeyCode key;
        std::int64_t frame;
    };
    std::vector<Release> releases;
};

}  // namespace engine
