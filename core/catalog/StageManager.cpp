/*
 * Looks up stages in a stage set and loads their definitions on demand. LoadStageDefinition either
 * answers at once or starts an asset request and notes stage and request number as a pair in
 * stageRequests; OnAssetLoadSuccess or OnAssetLoadError later finds the stage through that pair.
 * An answer raises two events in order: a success or failure event, then OnStageLoadAnswered,
 * which also carries the stage identifier.
 */
#include "core/catalog/StageManager.h"

#include "core/catalog/CatalogLookup.h"
#include "core/catalog/InvalidCastException.h"
#include "platform/engine/GameObject.h"

namespace core {

namespace {

constexpr const char* NoSuchStage = "Stage does not exist.";

}  // namespace

void StageManager::Awake() {
    // With the pairs gone, answers to loads begun before this point match nothing and are ignored.
    stageRequests.clear();
    if (stageSet) stageSet->Clean();
    CatalogManager::Awake();
}

void StageManager::SetStageSet(std::shared_ptr<StageSet> set) {
    stageSet = std::move(set);
    if (stageSet) stageSet->Clean();
}

std::vector<std::int32_t> StageManager::StageIdentifiers() const {
    return stageSet ? IdentifiersOf(stageSet->Stages()) : std::vector<std::int32_t>();
}

std::vector<std::string> StageManager::StageNames() const {
    std::vector<std::string> names;
    if (!stageSet) return names;
    names.reserve(stageSet->Stages().size());
    for (const GameStage& stage : stageSet->Stages()) names.push_back(stage.Name());
    return names;
}

GameStage* StageManager::GetGameStage(std::int32_t identifier) const {
    return stageSet ? FindByIdentifier(stageSet->Stages(), identifier) : nullptr;
}

void StageManager::LoadStageDefinition(std::int32_t identifier) {
    GameStage* stage = GetGameStage(identifier);
    // A stage that is already loaded is answered during the call itself, without a request, so
    // listeners must be in place beforehand.
    if (stage && stage->StageDefinition()) {
        // A copy of the pointer, not a reference, keeps the definition alive if a listener
        // replaces the stage's own while the events run.
        const std::shared_ptr<StageDefinition> definition = stage->StageDefinition();
        OnStageLoadSuccess.Raise(definition);
        OnStageLoadAnswered.Raise(identifier, definition, std::string());
        return;
    }
    // Also taken when there is no stage set, since GetGameStage then returns null.
    if (!stage) {
        OnStageLoadFail.Raise(std::string(NoSuchStage));
        OnStageLoadAnswered.Raise(identifier, nullptr, std::string(NoSuchStage));
        return;
    }
    DynamicAssetManager* manager = AssetManager();
    if (!manager) throw utility::InvalidOperationException("StageManager has no asset manager.");
    const std::int32_t request =
        manager->LoadAssetAsync<StageDefinition>(stage->DefinitionPath().androidResourcePath);
    stageRequests.emplace_back(identifier, request);
}

void StageManager::OnAssetLoadSuccess(std::int32_t requestIdentifier, const engine::AssetPtr& asset) {
    const std::optional<std::int32_t> identifier = TakePendingRequest(stageRequests, requestIdentifier);
    if (!identifier) return;
    auto definition = std::dynamic_pointer_cast<StageDefinition>(asset);
    // Thrown before anything is stored or announced, for a null asset as well as for one of
    // another type.
    if (!definition) throw InvalidCastException();
    // Stored before the events, so a listener that asks for the stage again is answered at once.
    // If the stage is no longer in the set, the events are still raised.
    if (GameStage* stage = GetGameStage(*identifier)) stage->SetStageDefinition(definition);
    OnStageLoadSuccess.Raise(definition);
    OnStageLoadAnswered.Raise(*identifier, definition, std::string());
}

void StageManager::OnAssetLoadError(std::int32_t requestIdentifier, const std::string& message) {
    const std::optional<std::int32_t> identifier = TakePendingRequest(stageRequests, requestIdentifier);
    if (!identifier) return;
    OnStageLoadFail.Raise(message);
    OnStageLoadAnswered.Raise(*identifier, nullptr, message);
}

fightengine::StageSlot StageManager::StageDefinitionToOptions(const StageDefinition& definition) {
    fightengine::StageSlot options;
    // A new options record of the game's fight engine starts from these, whatever the stand-in's
    // own defaults, before the copy.
    options.groundFriction = 100.0f;
    options.leftBoundary = -38.0f;
    options.rightBoundary = 38.0f;
    options.stageName = std::string();
    // Template and screenshot are passed on as names, not handles; music, skybox and ambient light
    // are not copied here.
    options.stageTemplate = definition.stageTemplate.Name();
    options.screenshot = definition.screenshot.name;
    options.leftBoundary = definition.leftBoundary;
    options.rightBoundary = definition.rightBoundary;
    options.groundFriction = definition.groundFriction;
    return options;
}

}  // namespace core
