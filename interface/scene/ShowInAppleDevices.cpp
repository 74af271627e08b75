/*
 * Compares the running platform with IPhonePlayer once, at start; a match leaves the object's
 * active state untouched.
 */
#include "interface/scene/ShowInAppleDevices.h"

#include "platform/engine/DevicePlatform.h"
#include "platform/engine/GameObject.h"

namespace interface {

void ShowInAppleDevices::Start() {
    if (engine::DevicePlatform::Current() != engine::RuntimePlatform::IPhonePlayer)
        gameObject().SetActive(false);
}

}  // namespace interface
