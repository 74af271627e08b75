#include "platform/engine/DevicePlatform.h"

#include "platform/engine/Engine.h"

namespace engine {

// Kept as one of the engine's services, so a new engine starts on Android again.
RuntimePlatform DevicePlatform::Current() {
    return Engine::Current().Service<DevicePlatform>().platform;
}

void DevicePlatform::Set(RuntimePlatform value) {
    Engine::Current().Service<DevicePlatform>().platform = value;
}

}  // namespace engine
