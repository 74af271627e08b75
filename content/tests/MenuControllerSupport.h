#pragma once

// The main menu of the shipped content with its controller, over the framework root's local save
// on a fresh data directory, offline, on the manual clock: what the controller's suites share.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <typeinfo>

#include "content/Scenes.h"
#include "content/framework/FrameworkRoot.h"
#include "content/menu/MenuContent.h"
#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/services/AudioManager.h"
#include "core/services/Localization.h"
#include "core/services/TimeManager.h"
#include "framework/services/PlayerRecordStorage.h"
#include "framework/services/StorageManager.h"
#include "framework/services/VorquelUnit.h"
#include "framework/storage/backends/StandaloneEncryptedStorageAdapter.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Settings.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/UiDriver.h"
#include "testsupport/LogCapture.h"
#include "testsupport/Network.h"
#include "testsupport/TestEngine.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "utility/TypeName.h"

namespace menucontrol {

// A power of two, so that frames add up to exact times.
inline constexpr float Frame = 1.0f / 32.0f;
inline constexpr const char* HostScene = "MenuControllerHost";

class MenuController : public ::testing::Test {
protected:
    MenuController() {
        content::RegisterAll();
        engine.application().internetReachability = engine::NetworkReachability::NotReachable;
        auto manual = std::make_unique<engine::ManualSystemClock>(Today);
        clock = manual.get();
        engine::SetSystemClock(std::move(manual));
        engine::Settings::SetString(core::TimeManager::TimeServerHostKey, "127.0.0.1");
        engine::Settings::SetInt(core::TimeManager::TimeServerPortKey, testsupport::ClosedUdpPort());
        core::Localization::Initialize();
        core::Localization::SetCurrentLanguage("en");
        // The first scene's framework root alone: storage, achievements and advertisements.
        engine::SceneRegistry::Register(HostScene, 93, [](engine::Scene&) { content::BuildFrameworkRoot(); });
        engine.LoadScene(HostScene);
        engine.Step(0.1f);
        VorquelEntity::StorageManager* storage = VorquelEntity::VorquelUnit::Storage();
        storage->Initialize();
        for (int i = 0; i < 20 && !storage->IsInitialized(); ++i) engine.Step(0.1f);
        storage->SetCurrentAdapter<VorquelEntity::StandaloneEncryptedStorageAdapter>();
        hub = core::GameManager::Instance();
        // Every save the game asks for is counted on its way to the framework.
        core::GameManager::SetRecordSaver([this](const core::PersistentData& record) {
            ++saves;
            VorquelEntity::PlayerRecordStorage::SaveRecord(record);
        });
    }
    ~MenuController() override {
        if (HasFailure())
            for (const auto& [type, message] : log.Messages())
                std::cerr << engine::LogTypeName(type) << ": " << message << "\n";
        engine.Shutdown();
        core::GameManager::SetRecordSaver(&VorquelEntity::PlayerRecordStorage::SaveRecord);
    }

    // Loads the main menu and runs the frame that builds it.
    void EnterMenu() {
        engine.LoadScene(content::MainMenuSceneName);
        engine.Step(Frame);
    }
    void Settle(double seconds = 1.0) { engine.RunFor(seconds, Frame); }

    core::PersistentData& Record() { return hub->PersistentData(); }
    ui::ScreenManager& Screens() { return *ui::ScreenManager::Instance(); }
    std::string Shown() {
        const auto state = Screens().ShownScreen();
        return state ? state->type : std::string("none");
    }
    template <class T>
    T* Dialog() {
        ui::PopupManager* popups = ui::PopupManager::Instance();
        T* dialog = popups ? popups->GetPopup<T>() : nullptr;
        return dialog && !dialog->IsClosing() ? dialog : nullptr;
    }
    // The clip of the last effect the audio service played; "" when none played.
    static std::string LastEffect() {
        core::AudioManager* audio = core::AudioManager::Instance();
        const int last = (audio->EffectVoicePointer() + 3) % 4;
        const engine::AudioSource* voice = audio->EffectVoice(last);
        return voice ? voice->clip().Name() : std::string();
    }
    // Whether one of the audio service's effect voices holds the clip: it played among the last four.
    static bool Played(const std::string& clip) {
        core::AudioManager* audio = core::AudioManager::Instance();
        for (int voice = 0; voice < 4; ++voice)
            if (const engine::AudioSource* source = audio->EffectVoice(voice);
                source && source->clip().Name() == clip)
                return true;
        return false;
    }
    // The catalogue's heroes, lowest identifier first.
    std::vector<std::int32_t> Heroes() { return hub->CharacterManager()->GetAllIdentifiers(); }

    static inline const utility::DateTime Today{2026, 12, 26, 9, 0, 0, utility::DateTimeKind::Utc};

    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    engine::UiDriver driver{engine};
    engine::ManualSystemClock* clock = nullptr;
    core::GameManager* hub = nullptr;
    int saves = 0;
};

}  // namespace menucontrol
