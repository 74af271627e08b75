/*
 * Builds the hub the suites drive: catalogues filled from plain identifiers, one asset loader
 * shared by both, and the fight and mode managers on child objects. The constructor first directs
 * bundle downloads to the local server, then fills the catalogues and connects them to the loader.
 * The pointers it stores refer to components living in the engine member. The path functions look
 * for the build's output before anything else.
 */
#include "testsupport/core/FightTestHub.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "testsupport/core/CatalogEntries.h"

namespace fighttest {

namespace {

// Everything derives from the number: 17 gives "Hero 17", bundle "hero-17.vqb" and portrait
// "Portraits/Hero17", while the asset inside is called "Hero" in every bundle.
core::GameCharacter Hero(int identifier) {
    const std::string number = std::to_string(identifier);
    core::GameCharacter hero = testsupport::CatalogEntry<core::GameCharacter>(
        identifier, "Hero " + number, "hero-" + number + ".vqb", "Hero");
    engine::Sprite portrait;
    portrait.name = "Portraits/Hero" + number;
    hero.SetPortrait(portrait);
    return hero;
}

core::GameStage Stage(int identifier) {
    const std::string number = std::to_string(identifier);
    return testsupport::CatalogEntry<core::GameStage>(identifier, "Stage " + number,
                                                      "stage-" + number + ".vqb", "Stage");
}

}  // namespace

std::filesystem::path PackedContent() {
    if (const char* build = std::getenv("VQ_BUILD_DIR")) return std::filesystem::path(build) / "content";
    return engine::Resources::DefaultContentDirectory();
}

std::filesystem::path StoryFolder() {
    const std::filesystem::path packed = PackedContent() / "story";
    // A missing folder makes this false rather than failing, so the search goes on to the sources.
    if (std::filesystem::is_directory(packed)) return packed;
    if (const char* content = std::getenv("VQ_CONTENT_DIR"))
        return std::filesystem::path(content) / "data" / "story";
    // Three parents up from testsupport/core/FightTestHub.cpp is the folder that holds testsupport
    // and content.
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content" / "data" /
           "story";
}

TestHub::TestHub(std::vector<int> heroes, std::vector<int> stageIds) {
    // Set before the loader component is created, so no loader exists without the local address in
    // place.
    engine::Settings::SetString(core::DynamicAssetManager::BundleBaseSetting, server.BaseUrl());
    hubObject = &engine.CreateGameObject("GameManager");
    hub = &hubObject->AddComponent<core::GameManager>();
    assets = &hubObject->AddComponent<core::DynamicAssetManager>();
    characters = &hubObject->AddComponent<core::CharacterManager>();
    stages = &hubObject->AddComponent<core::StageManager>();
    auto heroSet = std::make_shared<core::CharacterSet>();
    for (const int identifier : heroes) heroSet->gameCharacters.Add(Hero(identifier));
    characters->SetCharacterSet(heroSet);
    characters->SetAssetManager(assets);
    auto stageSet = std::make_shared<core::StageSet>();
    for (const int identifier : stageIds) stageSet->gameStages.Add(Stage(identifier));
    stages->SetStageSet(stageSet);
    stages->SetAssetManager(assets);
    fight = &hubObject->AddChild("FightManager").AddComponent<core::FightManager>();
    stats = &hubObject->AddChild("BattleStatsManager").AddComponent<core::BattleStatsManager>();
    story = &hubObject->AddChild("StoryModeManager").AddComponent<core::StoryModeManager>();
    survival = &hubObject->AddChild("SurvivalModeManager").AddComponent<core::SurvivalModeManager>();
}

}  // namespace fighttest
