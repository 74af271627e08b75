#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/catalog/CatalogManager.h"
#include "core/catalog/DynamicAssetManager.h"
#include "core/catalog/StageSet.h"
#include "platform/fightengine/GlobalConfig.h"
#include "utility/Event.h"
#include "utility/Tuple.h"

namespace core {

// The catalogue of stages. Like the hero catalogue, except that a stage already loaded, and a
// stage that does not exist, are answered inside the call; listeners must be ready before they ask.
//
// Collaborators as for CharacterManager: SetStageSet, and the asset loader (CatalogManager).
class StageManager : public CatalogManager {
public:
    // (stage identifier, request identifier) of each load asked for and not yet answered.
    std::vector<utility::Tuple<std::int32_t, std::int32_t>> stageRequests;

    utility::Event<std::shared_ptr<StageDefinition>> OnStageLoadSuccess;
    utility::Event<std::string> OnStageLoadFail;
    // Raised after either of the two above for the same answer, naming the stage it belongs to:
    // (stage identifier, the definition or nullptr, the failure text or empty).
    utility::Event<std::int32_t, std::shared_ptr<StageDefinition>, std::string> OnStageLoadAnswered;

    // Cleans the set it is given: no definition survives from an earlier use of the asset.
    void SetStageSet(std::shared_ptr<StageSet> set);
    const std::shared_ptr<StageSet>& GetStageSet() const { return stageSet; }

    std::vector<std::int32_t> StageIdentifiers() const;
    std::vector<std::string> StageNames() const;
    // The first entry with the identifier, or nullptr.
    GameStage* GetGameStage(std::int32_t identifier) const;
    void LoadStageDefinition(std::int32_t identifier);

    // The fight engine's stage options from a definition: the template, screenshot, boundaries and
    // friction, with an empty name; music, sky and light are the launcher's to copy.
    static fightengine::StageSlot StageDefinitionToOptions(const StageDefinition& definition);

protected:
    void Awake() override;
    void OnAssetLoadSuccess(std::int32_t requestIdentifier, const engine::AssetPtr& asset) override;
    void OnAssetLoadError(std::int32_t requestIdentifier, const std::string& message) override;

private:
    std::shared_ptr<StageSet> stageSet;
};

}  // namespace core
