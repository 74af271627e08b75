#include "content/Scenes.h"

#include "content/framework/FrameworkRoot.h"
#include "content/hub/HubTemplates.h"
#include "content/ui/UiTemplates.h"
#include "core/GameManager.h"
#include "framework/services/StorageManager.h"
#include "framework/services/VorquelUnit.h"
#include "platform/engine/Scene.h"

namespace content {

void InstallRecordSaver() {
    // The hub saves through whatever storage adapter the framework has made current.
    core::GameManager::SetRecordSaver([](const core::PersistentData& record) {
        VorquelEntity::StorageManager* storage = VorquelEntity::VorquelUnit::Storage();
        VorquelEntity::StorageAdapter* adapter = storage ? storage->Current() : nullptr;
        if (!adapter) {
            engine::Log::Warning("The player record cannot be saved: no storage adapter is current.");
            return;
        }
        adapter->Save(record);
    });
}

void RegisterAll() {
    InstallRecordSaver();
    // The first scene of the build: the framework root with its services. The start-up sequence
    // joins it as it is written.
    engine::SceneRegistry::Register("Preloader", 0, [](engine::Scene&) { BuildFrameworkRoot(); });
    RegisterUiTemplates();
    RegisterHubTemplates();
}

}  // namespace content
