#include "content/Scenes.h"

#include <memory>
#include <string>

#include "content/fight/FightScene.h"
#include "content/framework/FrameworkRoot.h"
#include "content/hub/HubTemplates.h"
#include "content/ui/UiTemplates.h"
#include "core/GameManager.h"
#include "core/services/Localization.h"
#include "core/startup/BundleDownloader.h"
#include "core/startup/FendrelPreloader.h"
#include "core/startup/Preloader.h"
#include "core/startup/StartupServices.h"
#include "framework/services/AchievementsManager.h"
#include "framework/services/GooglePlayAchievementsAdapter.h"
#include "framework/services/StorageManager.h"
#include "framework/services/VorquelUnit.h"
#include "framework/storage/backends/GooglePlayStorageAdapter.h"
#include "framework/storage/backends/StandaloneEncryptedStorageAdapter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace content {
namespace {

using VorquelEntity::IStorageAdapter;
using VorquelEntity::StorageAdapter;
using VorquelEntity::StorageAdapterRequestResult;
using VorquelEntity::StoragePayload;

// A record that could not be read from an adapter must not be written over by the fresh record the
// game plays on with: saves to that adapter wait until a load from it succeeds or finds nothing.
// Each save asked for meanwhile tries that load again.
struct HeldBackSaves {
    engine::Ref<StorageAdapter> adapter;
    bool retrying = false;
    utility::Connection retryAnswer;
};

HeldBackSaves& HeldBack() {
    static HeldBackSaves state;
    return state;
}

void HoldBackSaves(StorageAdapter& adapter) {
    HeldBackSaves& held = HeldBack();
    held.adapter = &adapter;
    held.retrying = false;
    held.retryAnswer.Disconnect();
    engine::Log::Warning(adapter.TypeName() +
                         ": the stored record could not be loaded; saves are held back until it loads.");
}

void OnRetryLoaded(IStorageAdapter& answered, StorageAdapterRequestResult result,
                   const StoragePayload& payload) {
    HeldBackSaves& held = HeldBack();
    StorageAdapter* adapter = held.adapter.Get();
    if (!adapter || static_cast<IStorageAdapter*>(adapter) != &answered) return;
    held.retrying = false;
    held.retryAnswer.Disconnect();
    if (result == StorageAdapterRequestResult::Fail) {
        engine::Log::Warning(adapter->TypeName() + ": the stored record still cannot be loaded (" +
                             payload.Message() + "); the save is held back.");
        return;
    }
    // The stored record is the player's real progress: it replaces the stand-in made at start-up.
    if (const core::PersistentData* record = payload.Record<core::PersistentData>()) {
        if (core::GameManager* hub = core::GameManager::Instance()) hub->SetPersistentData(*record);
        core::Localization::SetCurrentLanguage(record->language);
        engine::Log::Info(adapter->TypeName() + ": the stored record was loaded; saves go on.");
    } else {
        engine::Log::Info(adapter->TypeName() + ": no stored record found; saves go on.");
    }
    held.adapter = {};
}

void RetryHeldBackLoad(StorageAdapter& adapter) {
    HeldBackSaves& held = HeldBack();
    if (held.retrying) return;
    held.retrying = true;
    held.retryAnswer = adapter.OnLoad.Subscribe(&OnRetryLoaded);
    engine::Log::Warning(adapter.TypeName() + ": the save is held back; loading the stored record again.");
    adapter.Load<core::PersistentData>();
}

// The framework as the start-up sequence needs it.
class FrameworkStartupServices final : public core::StartupServices {
public:
    void InitializeServices() override {
        if (VorquelEntity::AchievementsManager* achievements = VorquelEntity::VorquelUnit::Achievements())
            achievements->Initialize();
        if (VorquelEntity::StorageManager* storage = VorquelEntity::VorquelUnit::Storage())
            storage->Initialize();
    }

    bool AreServicesInitialized() const override {
        VorquelEntity::AchievementsManager* achievements = VorquelEntity::VorquelUnit::Achievements();
        VorquelEntity::StorageManager* storage = VorquelEntity::VorquelUnit::Storage();
        return achievements && storage && achievements->IsInitialized() && storage->IsInitialized();
    }

    void UseGamesServicesAchievements() override {
        VorquelEntity::VorquelUnit::Achievements()
            ->SetCurrentAdapter<VorquelEntity::GooglePlayAchievementsAdapter>();
    }

    void UseStorage(bool cloud) override {
        VorquelEntity::StorageManager* storage = VorquelEntity::VorquelUnit::Storage();
        if (cloud)
            storage->SetCurrentAdapter<VorquelEntity::GooglePlayStorageAdapter>();
        else
            storage->SetCurrentAdapter<VorquelEntity::StandaloneEncryptedStorageAdapter>();
    }

    void LoadRecord(LoadHandler handler) override {
        VorquelEntity::StorageManager* storage = VorquelEntity::VorquelUnit::Storage();
        StorageAdapter* adapter = storage ? storage->Current() : nullptr;
        if (!adapter) {
            handler({core::StartupLoadResult::Fail, nullptr, "no storage adapter is current."});
            return;
        }
        asked = adapter;
        onAnswered = std::move(handler);
        answer = storage->OnLoad.Subscribe(
            [this](IStorageAdapter& from, StorageAdapterRequestResult result, const StoragePayload& payload) {
                OnLoad(from, result, payload);
            });
        adapter->Load<core::PersistentData>();
    }

private:
    void OnLoad(IStorageAdapter& from, StorageAdapterRequestResult result, const StoragePayload& payload) {
        StorageAdapter* adapter = asked.Get();
        if (!adapter || static_cast<IStorageAdapter*>(adapter) != &from || !onAnswered) return;
        const LoadHandler handler = std::exchange(onAnswered, {});
        answer.Disconnect();
        if (result == StorageAdapterRequestResult::Fail) {
            HoldBackSaves(*adapter);
            handler({core::StartupLoadResult::Fail, nullptr, payload.Message()});
            return;
        }
        const core::PersistentData* record = payload.Record<core::PersistentData>();
        // A stored record of no bytes is no record.
        if (result == StorageAdapterRequestResult::Success && record)
            handler({core::StartupLoadResult::Success, record, {}});
        else
            handler({core::StartupLoadResult::Empty, nullptr, {}});
    }

    engine::Ref<StorageAdapter> asked;
    LoadHandler onAnswered;
    utility::Connection answer;
};

void BuildPreloaderScene() {
    engine::GameObject& root = BuildFrameworkRoot();
    // The games-services achievements sit beside their manager; a root that already brings them
    // keeps its own.
    if (VorquelEntity::AchievementsManager* achievements =
            root.GetComponentInChildren<VorquelEntity::AchievementsManager>())
        if (!achievements->gameObject().GetComponent<VorquelEntity::GooglePlayAchievementsAdapter>())
            achievements->gameObject().AddComponent<VorquelEntity::GooglePlayAchievementsAdapter>();

    engine::Engine::Current().Instantiate(
        [](engine::GameObject& canvasObject) {
            canvasObject.AddComponent<engine::RectTransform>().SetSizeDelta({1920, 1080});
            canvasObject.AddComponent<engine::Canvas>();
            engine::GameObject& label = canvasObject.AddChild("LoadingText");
            label.AddComponent<engine::RectTransform>().SetSizeDelta({1200, 120});
            engine::Text& text = label.AddComponent<engine::Text>();

            engine::GameObject& preloader = canvasObject.AddChild("Preloader");
            auto& controller =
                preloader.AddComponent<core::Preloader>(std::make_unique<FrameworkStartupServices>());
            controller.loadingText = &text;
            preloader.AddComponent<core::BundleDownloader>();
        },
        "Canvas");
}

}  // namespace

void InstallRecordSaver() {
    HeldBackSaves& held = HeldBack();
    held.adapter = {};
    held.retrying = false;
    held.retryAnswer.Disconnect();
    // The hub saves through whatever storage adapter the framework has made current.
    core::GameManager::SetRecordSaver([](const core::PersistentData& record) {
        VorquelEntity::StorageManager* storage = VorquelEntity::VorquelUnit::Storage();
        StorageAdapter* adapter = storage ? storage->Current() : nullptr;
        if (!adapter) {
            engine::Log::Warning("The player record cannot be saved: no storage adapter is current.");
            return;
        }
        if (HeldBack().adapter.Get() == adapter) {
            RetryHeldBackLoad(*adapter);
            return;
        }
        adapter->Save(record);
    });
}

bool AreSavesHeldBack() {
    return HeldBack().adapter.Get() != nullptr;
}

void RegisterAll() {
    InstallRecordSaver();
    engine::SceneRegistry::Register("Preloader", 0, [](engine::Scene&) { BuildPreloaderScene(); });
    // The logo scene's content comes with its own controller; until then it is empty.
    engine::SceneRegistry::Register(LogoSceneName, 1, [](engine::Scene&) {});
    engine::SceneRegistry::Register("FendrelPreloader", 4, [](engine::Scene&) {
        engine::Engine::Current().CreateGameObject("FendrelPreloader").AddComponent<core::FendrelPreloader>();
    });
    RegisterFightScene();
    RegisterUiTemplates();
    RegisterHubTemplates();
}

}  // namespace content
