#pragma once

// The set-up the suites on the shipped menu content share: the content registered, the game
// offline on the manual clock, the texts in English, and the "MainMenu" scene loaded.

#include <memory>

#include "content/Scenes.h"
#include "content/menu/MenuContent.h"
#include "core/services/Localization.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SystemClock.h"
#include "utility/DateTime.h"

namespace menuscene {

// The device's day in every such suite, so that daily offers and energy refills line up.
inline const utility::DateTime Today{2026, 12, 26, 9, 0, 0, utility::DateTimeKind::Utc};

// Registers the shipped content, takes the device offline, sets the manual clock to Today and
// loads the texts in `language`; a null `language` keeps the device's own.
inline void PrepareOffline(engine::Engine& engine, const char* language = "en") {
    content::RegisterAll();
    engine.application().internetReachability = engine::NetworkReachability::NotReachable;
    engine::SetSystemClock(std::make_unique<engine::ManualSystemClock>(Today));
    core::Localization::Initialize();
    if (language) core::Localization::SetCurrentLanguage(language);
}

// Loads the "MainMenu" scene (in the first frame) and runs until its navigator shows the first
// screen.
inline void LoadMainMenu(engine::Engine& engine, float frame) {
    engine.LoadScene(content::MainMenuSceneName);
    engine.Step(frame);
    engine.RunFor(0.1, frame);
}

}  // namespace menuscene
