#include "content/catalog/CatalogContent.h"

#include "core/catalog/CharacterManager.h"
#include "core/catalog/ContentCheck.h"
#include "core/catalog/DynamicAssetManager.h"
#include "core/catalog/StageManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/engine/resources/Resources.h"

namespace content {

void AddCatalogManagers(engine::GameObject& hub) {
    auto& assets = hub.AddComponent<core::DynamicAssetManager>();
    auto& heroes = hub.AddComponent<core::CharacterManager>();
    heroes.SetCharacterSet(engine::Resources::Load<core::CharacterSet>(core::ContentCheck::CharacterSetPath));
    heroes.SetAssetManager(&assets);
    auto& stages = hub.AddComponent<core::StageManager>();
    stages.SetStageSet(engine::Resources::Load<core::StageSet>(core::ContentCheck::StageSetPath));
    stages.SetAssetManager(&assets);
}

bool CheckContent() {
    const std::vector<std::string> problems = core::ContentCheck::Run(
        engine::Resources::Root().parent_path(),
        engine::Settings::GetString(core::DynamicAssetManager::BundleBaseSetting, ""));
    if (problems.empty()) return true;
    engine::Log::Error(core::ContentCheck::Describe(problems));
    return false;
}

}  // namespace content
