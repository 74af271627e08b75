#pragma once

#include <memory>

#include "content/Scenes.h"
#include "core/GameManager.h"
#include "core/services/Localization.h"
#include "core/services/TimeManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Settings.h"
#include "platform/engine/SystemClock.h"
#include "testsupport/Network.h"

namespace apptest {

// The shipped scenes over a new record in this process, as a player's first run sees them: the
// content registered, no network, a fixed morning on the device clock, the time server a closed
// loopback port, the texts in English and the hub made.
inline void PrepareShippedMenusOffline(engine::Engine& engine) {
    content::RegisterAll();
    engine.application().internetReachability = engine::NetworkReachability::NotReachable;
    engine::SetSystemClock(std::make_unique<engine::ManualSystemClock>(
        utility::DateTime{2026, 12, 26, 9, 0, 0, utility::DateTimeKind::Utc}));
    engine::Settings::SetString(core::TimeManager::TimeServerHostKey, "127.0.0.1");
    engine::Settings::SetInt(core::TimeManager::TimeServerPortKey, testsupport::ClosedUdpPort());
    core::Localization::Initialize();
    core::Localization::SetCurrentLanguage("en");
    core::GameManager::Instance();
}

}  // namespace apptest
