/*
 * Supplies the hub's catalogue managers with the hero and stage sets and runs the content check
 * before the game starts. CheckContent stores the sets it read as a service of the running engine,
 * and AddCatalogManagers takes them from there once instead of loading them again. The two share
 * the CheckedContent record, which counts only while the resources folder is the one it was read
 * from.
 */
#include "content/catalog/CatalogContent.h"

#include "core/catalog/CharacterManager.h"
#include "core/catalog/CharacterSet.h"
#include "core/catalog/ContentCheck.h"
#include "core/catalog/DynamicAssetManager.h"
#include "core/catalog/StageManager.h"
#include "core/catalog/StageSet.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/engine/resources/Resources.h"

namespace content {

// If the sets were read from folder A and the resources root is now B, the record is ignored.
// Without a running engine there is no service to ask, and the answer is null as well.
CheckedContent* FindCheckedContent() {
    engine::Engine* running = engine::Engine::TryCurrent();
    CheckedContent* kept = running ? running->FindService<CheckedContent>() : nullptr;
    return kept && kept->resources == engine::Resources::Root() ? kept : nullptr;
}

void AddCatalogManagers(engine::GameObject& hub) {
    std::shared_ptr<core::CharacterSet> heroSet;
    std::shared_ptr<core::StageSet> stageSet;
    // The flag is set even if one of the sets is null; such a set is then loaded below on its own.
    // A second hub finds the flag set and loads both.
    if (CheckedContent* kept = FindCheckedContent(); kept && !kept->handedToCatalogues) {
        kept->handedToCatalogues = true;
        heroSet = kept->heroes;
        stageSet = kept->stages;
    }
    if (!heroSet) heroSet = engine::Resources::Load<core::CharacterSet>(core::ContentCheck::CharacterSetPath);
    if (!stageSet) stageSet = engine::Resources::Load<core::StageSet>(core::ContentCheck::StageSetPath);
    auto& assets = hub.AddComponent<core::DynamicAssetManager>();
    auto& heroes = hub.AddComponent<core::CharacterManager>();
    heroes.SetCharacterSet(std::move(heroSet));
    heroes.SetAssetManager(&assets);
    auto& stages = hub.AddComponent<core::StageManager>();
    stages.SetStageSet(std::move(stageSet));
    stages.SetAssetManager(&assets);
}

bool CheckContent() {
    const std::filesystem::path resources = engine::Resources::Root();
    core::ContentCheck::Outcome outcome = core::ContentCheck::Check(
        resources.parent_path(),
        engine::Settings::GetString(core::DynamicAssetManager::BundleBaseSetting, ""));
    // The record is stored before the problems are looked at, so it also exists after a failed
    // check. Writing it resets the flag, which lets the next hub take the new sets. Without an
    // engine the check still answers, but nothing is kept.
    if (engine::Engine* running = engine::Engine::TryCurrent())
        running->Service<CheckedContent>() = {resources, outcome.heroes, outcome.stages, false};
    if (outcome.problems.empty()) return true;
    engine::Log::Error(core::ContentCheck::Describe(outcome.problems));
    return false;
}

}  // namespace content
