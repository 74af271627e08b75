#pragma once

// A hub for the fight and mode suites: the game's hub with its real catalogues and asset loader,
// whose bundle downloads go to a server on 127.0.0.1 that never answers. Nothing loads by itself,
// so a test decides when (and whether) each load is answered, by raising the loader's own answer
// for the request the catalogue made.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/DynamicAssetManager.h"
#include "core/catalog/StageManager.h"
#include "core/fight/BattleStatsManager.h"
#include "core/fight/FightManager.h"
#include "core/modes/StoryModeManager.h"
#include "core/modes/SurvivalModeManager.h"
#include "platform/engine/Settings.h"
#include "platform/engine/resources/Resources.h"
#include "testsupport/HttpTestServer.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

namespace fighttest {

// The content the build packed: <build>/content.
std::filesystem::path PackedContent();
// The story's chapter documents: packed beside the resources when the build packs them, else
// where the sources keep them.
std::filesystem::path StoryFolder();

class TestHub {
public:
    explicit TestHub(std::vector<int> heroes = {1, 2, 3, 4, 5, 17, 19},
                     std::vector<int> stageIds = {1, 2, 3});
    ~TestHub() { core::FightManager::SetInsufficientEnergyDialog(nullptr); }
    TestHub(const TestHub&) = delete;
    TestHub& operator=(const TestHub&) = delete;

    core::PersistentData& Record() { return hub->PersistentData(); }

    // As if the start-up download had loaded it.
    void MarkHeroLoaded(int identifier) {
        characters->GetCharacter(identifier)
            .SetCharacterDefinition(std::make_shared<core::CharacterDefinition>());
    }
    void MarkAllHeroesLoaded() {
        for (const int identifier : characters->GetAllIdentifiers()) MarkHeroLoaded(identifier);
    }
    std::shared_ptr<core::StageDefinition> MarkStageLoaded(int identifier) {
        auto definition = std::make_shared<core::StageDefinition>();
        stages->GetGameStage(identifier)->SetStageDefinition(definition);
        return definition;
    }
    void MarkEverythingLoaded() {
        MarkAllHeroesLoaded();
        for (const int identifier : stages->StageIdentifiers()) MarkStageLoaded(identifier);
    }

    // The request identifiers of the unanswered loads of a hero or a stage, oldest first.
    std::vector<int> HeroRequests(int hero) const {
        std::vector<int> requests;
        for (const auto& pair : characters->pendingRequests)
            if (pair.Item1() == hero) requests.push_back(pair.Item2());
        return requests;
    }
    std::vector<int> StageRequests(int stage) const {
        std::vector<int> requests;
        for (const auto& pair : stages->stageRequests)
            if (pair.Item1() == stage) requests.push_back(pair.Item2());
        return requests;
    }
    int HeroRequest(int hero) const {
        const std::vector<int> requests = HeroRequests(hero);
        return requests.empty() ? -1 : requests.back();
    }
    int StageRequest(int stage) const {
        const std::vector<int> requests = StageRequests(stage);
        return requests.empty() ? -1 : requests.back();
    }

    // The loader's answers, as a finished download would raise them.
    void Answer(int request) {
        assets->OnAssetLoadSuccess.Raise(request, std::make_shared<core::CharacterDefinition>());
    }
    std::shared_ptr<core::StageDefinition> AnswerStage(int request) {
        auto definition = std::make_shared<core::StageDefinition>();
        assets->OnAssetLoadSuccess.Raise(request, definition);
        return definition;
    }
    void Fail(int request, const std::string& message) { assets->OnAssetLoadError.Raise(request, message); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(1.0f / 60.0f);
    }

    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    // Declared after the engine, so it goes first and its held connections end the downloads.
    testsupport::HttpTestServer server{testsupport::HttpTestServer::Stalled()};
    engine::GameObject* hubObject = nullptr;
    core::GameManager* hub = nullptr;
    core::DynamicAssetManager* assets = nullptr;
    core::CharacterManager* characters = nullptr;
    core::StageManager* stages = nullptr;
    core::FightManager* fight = nullptr;
    core::BattleStatsManager* stats = nullptr;
    core::StoryModeManager* story = nullptr;
    core::SurvivalModeManager* survival = nullptr;
};

}  // namespace fighttest
