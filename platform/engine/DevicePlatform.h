#pragma once

#include "utility/EnumName.h"

namespace engine {

// The kind of device the game runs on, with the engine's numbers.
enum class RuntimePlatform { IPhonePlayer = 8, Android = 11, LinuxPlayer = 13 };
BOOST_DESCRIBE_ENUM(RuntimePlatform, IPhonePlayer, Android, LinuxPlayer)

// The current engine's device kind. The game is made for phones, so the stand-in reports Android
// unless a test or a run says otherwise.
class DevicePlatform {
public:
    static RuntimePlatform Current();
    static void Set(RuntimePlatform value);

    RuntimePlatform platform = RuntimePlatform::Android;
};

inline const char* RuntimePlatformName(RuntimePlatform value) {
    return utility::EnumName(value, "Android");
}

}  // namespace engine
