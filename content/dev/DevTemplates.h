#pragma once

#include "platform/engine/GameObject.h"

namespace content {

// The developer tools' templates: the on-screen log ("LogManager"), the frame counter
// ("FPSManager") and the cheat panel ("CheatsPanel", hidden until the settings dialog's hidden
// entry shows it through CheatController::ShowPanel).
void RegisterDevTemplates();

// The real-time resources with their tester overlay, for a developer scene.
inline constexpr const char* RealtimeResourceTesterTemplate = "RealtimeResourceTester";

// The cheat panel, built into `root` (a scene puts it on its canvas).
void BuildCheatsPanel(engine::GameObject& root);

}  // namespace content
