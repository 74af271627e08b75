/*
 * Turns vertical sync off once, then restores the target frame rate on any update that finds it
 * changed.
 */
#include "interface/devtools/FPSTarget.h"

#include "platform/engine/Application.h"

namespace interface {

void FPSTarget::Awake() {
    engine::Application::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(target);
}

void FPSTarget::Update() {
    if (engine::Application::targetFrameRate() != target) engine::Application::SetTargetFrameRate(target);
}

}  // namespace interface
