/*
 * Checks the developer cheats against the player record, the save that follows them and the
 * panel's visibility. The fixture builds a tagged panel in a test hub and swaps the game's record
 * saver for one that keeps copies, so a table of cases can compare the record with what was saved.
 * The wipe tests put the real storage path back, with a store that holds its answer. They follow
 * one order: fresh record in memory, save sent, answer received, and only then the request to load
 * the first scene.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/model/PersistentData.h"
#include "core/services/Localization.h"
#include "framework/services/PlayerRecordStorage.h"
#include "framework/services/StorageManager.h"
#include "framework/services/VorquelUnit.h"
#include "framework/storage/StorageAdapter.h"
#include "interface/devtools/CheatController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "testsupport/core/FightTestHub.h"
#include "utility/DateTime.h"

namespace {

using interface::CheatController;

// The hub with its catalogue of heroes 1, 2, 3, 4, 5, 17 and 19, the panel, and a saver that keeps
// a copy of every record saved.
class Cheats : public testing::Test {
protected:
    Cheats() {
        // The saver is set for the whole game manager and captures this fixture, so the destructor
        // must clear it; otherwise a later save would call into a destroyed object.
        core::GameManager::SetRecordSaver(
            [this](const core::PersistentData& record) { saved.push_back(record); });
        engine::GameObject& panel = hub.engine.CreateGameObject("CheatsPanel");
        panel.SetTag(CheatController::PanelTag);
        // The panel is inactive while it is put together, so the controller wakes with the tag and
        // the canvas group already there.
        panel.SetActive(false);
        group = &panel.AddComponent<engine::CanvasGroup>();
        controller = &panel.AddComponent<CheatController>();
        panel.SetActive(true);
    }
    ~Cheats() override { core::GameManager::SetRecordSaver(nullptr); }

    core::PersistentData& Record() { return hub.Record(); }

    fighttest::TestHub hub;
    std::vector<core::PersistentData> saved;
    engine::CanvasGroup* group = nullptr;
    CheatController* controller = nullptr;
};

// One cheat with its surroundings: an optional preparation of the record, the call, a check of the
// result, and whether the cheat has to save. A null preparation leaves the record as the hub made
// it.
struct CheatCase {
    const char* name;
    std::function<void(core::PersistentData&)> before;
    std::function<void(CheatController&)> cheat;
    std::function<void(const core::PersistentData&)> check;
    bool savesTheRecord;
};

class CheatEffects : public Cheats, public testing::WithParamInterface<CheatCase> {};

TEST_P(CheatEffects, ChangeTheRecordAndSaveItWhereTheyShould) {
    const CheatCase& c = GetParam();
    // The language is global and could be left over from another test. It is set before the
    // preparation so that a case can still choose its own.
    core::Localization::SetCurrentLanguage("en");
    if (c.before) c.before(Record());
    c.cheat(*controller);
    c.check(Record());
    if (c.savesTheRecord) {
        // Exactly one save is allowed, and its copy must equal the record as it is now. A cheat
        // that saved first and changed the record afterwards would fail here.
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved.back(), Record());
    } else {
        EXPECT_TRUE(saved.empty());
    }
}

void NoChange(const core::PersistentData& record) {
    // Compares with a newly made record, so it only suits cases without a preparation and relies
    // on the hub starting from the default one.
    EXPECT_EQ(record, core::PersistentData());
}

INSTANTIATE_TEST_SUITE_P(
    EveryCheat, CheatEffects,
    testing::Values(CheatCase{"UnlockAllCharacters", nullptr,
                              [](CheatController& cheats) { cheats.UnlockAllCharacters(); },
                              [](const core::PersistentData& record) {
                                  for (int hero : {1, 2, 3, 4, 5, 17, 19})
                                      EXPECT_TRUE(record.IsCharacterUnlocked(hero)) << hero;
                                  // With the seven heroes found above, a size of seven rules out
                                  // extra or repeated entries.
                                  EXPECT_EQ(record.unlockedCharacters.size(), 7u);
                              },
                              true},
                    CheatCase{"UnlockAllStoryChapters", nullptr,
                              [](CheatController& cheats) { cheats.UnlockAllStoryChapters(); },
                              [](const core::PersistentData& record) {
                                  for (int chapter = 1; chapter <= 6; ++chapter)
                                      EXPECT_TRUE(record.IsChapterCompleted(chapter)) << chapter;
                                  // Chapter 7 is the first past the expected six, so an unlock
                                  // that runs one too far is caught.
                                  EXPECT_FALSE(record.IsChapterCompleted(7));
                              },
                              true},
                    CheatCase{"MaximizeLevelOfACharacter",
                              [](core::PersistentData& record) {
                                  // Emptying the list first leaves hero 17 as the only one the
                                  // cheat can pick, which makes the result predictable.
                                  record.unlockedCharacters.clear();
                                  record.UnlockCharacter(17, 0);
                                  record.AddExperiencePoints(17, 40);
                              },
                              [](CheatController& cheats) { cheats.MaximizeLevelOfACharacter(); },
                              [](const core::PersistentData& record) {
                                  // The assertion guards the two lines below, which use the
                                  // pointer. On failure it leaves only this lambda, not the whole
                                  // test.
                                  ASSERT_NE(record.GetCharacterData(17), nullptr);
                                  EXPECT_EQ(record.GetCharacterData(17)->level, 5);
                                  // The 40 points given in the preparation must survive: the cheat
                                  // raises the level without touching the experience.
                                  EXPECT_EQ(record.GetCharacterData(17)->experiencePoints, 40);
                              },
                              true},
                    CheatCase{"RestoreEnergy", [](core::PersistentData& record) { record.currentEnergy = 2; },
                              [](CheatController& cheats) { cheats.RestoreEnergy(); },
                              [](const core::PersistentData& record) { EXPECT_EQ(record.currentEnergy, 10); },
                              true},
                    CheatCase{"ZeroEnergy", nullptr, [](CheatController& cheats) { cheats.ZeroEnergy(); },
                              [](const core::PersistentData& record) { EXPECT_EQ(record.currentEnergy, 0); },
                              true},
                    CheatCase{"ObtainGems", nullptr, [](CheatController& cheats) { cheats.ObtainGems(); },
                              [](const core::PersistentData& record) { EXPECT_EQ(record.gems, 1050); }, true},
                    CheatCase{"RemoveGems", nullptr, [](CheatController& cheats) { cheats.RemoveGems(); },
                              [](const core::PersistentData& record) { EXPECT_EQ(record.gems, 0); }, true},
                    CheatCase{"ObtainCapsules",
                              [](core::PersistentData& record) {
                                  // Unequal starting counts show that five are added to each kind,
                                  // 1 to 6 and 2 to 7, and that neither is set from the other.
                                  record.lifeCapsules = 1;
                                  record.plutoniumCapsules = 2;
                              },
                              [](CheatController& cheats) { cheats.ObtainCapsules(); },
                              [](const core::PersistentData& record) {
                                  EXPECT_EQ(record.lifeCapsules, 6);
                                  EXPECT_EQ(record.plutoniumCapsules, 7);
                              },
                              true},
                    CheatCase{"RemoveCapsules",
                              [](core::PersistentData& record) {
                                  // Both counts start above zero, so the zeros checked later must
                                  // come from the cheat.
                                  record.lifeCapsules = 3;
                                  record.plutoniumCapsules = 4;
                              },
                              [](CheatController& cheats) { cheats.RemoveCapsules(); },
                              [](const core::PersistentData& record) {
                                  EXPECT_EQ(record.lifeCapsules, 0);
                                  EXPECT_EQ(record.plutoniumCapsules, 0);
                              },
                              true},
                    CheatCase{"SwitchLanguageFromUpperCaseEnglish",
                              [](core::PersistentData&) { core::Localization::SetCurrentLanguage("EN"); },
                              [](CheatController& cheats) { cheats.SwitchLanguage(); },
                              [](const core::PersistentData& record) {
                                  // Upper-case "EN" has to count as English and lead to Spanish.
                                  // The new code is stored in lower case, both in the running game
                                  // and in the record.
                                  EXPECT_EQ(core::Localization::CurrentLanguage(), "es");
                                  EXPECT_EQ(record.language, "es");
                              },
                              true},
                    CheatCase{"SwitchLanguageFromSpanish",
                              [](core::PersistentData& record) {
                                  // The running language and the one in the record are set
                                  // together, so the case starts with both in agreement and must
                                  // end the same way.
                                  core::Localization::SetCurrentLanguage("es");
                                  record.language = "es";
                              },
                              [](CheatController& cheats) { cheats.SwitchLanguage(); },
                              [](const core::PersistentData& record) {
                                  EXPECT_EQ(core::Localization::CurrentLanguage(), "en");
                                  EXPECT_EQ(record.language, "en");
                              },
                              true},
                    CheatCase{"CompleteCurrentTraining",
                              [](core::PersistentData& record) {
                                  record.UnlockCharacter(3, 0);
                                  // The training starts now, so its time is still ahead unless the
                                  // cheat ends it.
                                  record.StartTraining(3, engine::UtcNow());
                              },
                              [](CheatController& cheats) { cheats.CompleteCurrentTraining(); },
                              [](const core::PersistentData& record) {
                                  // The clock may move between the cheat and this check, so a
                                  // remainder below zero is as good as zero.
                                  EXPECT_LE(record.RemainingTrainingTime(engine::UtcNow()).TotalSeconds(), 0);
                              },
                              true},
                    CheatCase{"ShowOfferWall", nullptr,
                              [](CheatController& cheats) { cheats.ShowOfferWall(); }, NoChange, false}),
    [](const testing::TestParamInfo<CheatCase>& param) { return std::string(param.param.name); });

TEST_F(Cheats, MaximizingWithNoUnlockedHeroDoesNothing) {
    // The record still holds one entry, so the cheat has to look the hero up and not just test for
    // an empty list.
    Record().unlockedCharacters.clear();
    Record().UnlockCharacter(99, 0);  // not in the catalogue
    // A full copy, not a reference, so that a change to any compared part of the record shows up.
    const core::PersistentData before = Record();
    controller->MaximizeLevelOfACharacter();
    EXPECT_EQ(Record(), before);
    EXPECT_TRUE(saved.empty());
}

TEST_F(Cheats, ShowAndHideThePanelWithItsInput) {
    // Hiding first gives the later checks something to prove, whatever state the panel woke in.
    controller->Hide();
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());
    // The call is static and gets no controller: it finds the panel by the tag the fixture gave
    // it.
    EXPECT_TRUE(CheatController::ShowPanel());
    EXPECT_EQ(group->alpha(), 1);
    EXPECT_TRUE(group->interactable());
    EXPECT_TRUE(group->blocksRaycasts());
}

TEST(CheatPanel, ShowPanelWithoutATaggedPanelReportsIt) {
    // Declared before the engine, so the capture is in place for the engine's whole life. The hub
    // is left out because the fixture built on it would add a tagged panel.
    testsupport::LogCapture log(true);
    testsupport::TestEngine engine;
    EXPECT_FALSE(CheatController::ShowPanel());
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, CheatController::PanelTag));
}

// A cloud-like store whose saves answer only when the test lets them.
class LaterStore : public VorquelEntity::StorageAdapter {
public:
    bool HasOwnGUI() const override { return false; }
    bool IsInitialized() const override { return true; }
    float Timeout() const override { return 10.0f; }
    void Initialize() override {}

    // Stands in for the moment a remote store confirms. It is public so that a test decides when
    // the waiting save succeeds.
    void AnswerSave() { NotifySaveSuccess(); }

    // One entry per save that reaches the store, in the order of arrival, still in serialized
    // form.
    std::vector<std::vector<std::byte>> savedBytes;

protected:
    // Loading answers at once that nothing is stored, so only saving is held back.
    void LoadData() override { NotifyLoadEmpty(); }
    void LoadDataWithOwnGUI() override { LoadData(); }
    // Keeps the bytes and notifies nobody, which leaves the save pending until AnswerSave is
    // called.
    void SaveData(std::vector<std::byte> data) override { savedBytes.push_back(std::move(data)); }
    void SaveDataWithOwnGUI(std::vector<std::byte> data) override { SaveData(std::move(data)); }
    utility::Result<std::filesystem::path> KeepUndecodableAside(std::span<const std::byte>) override {
        return std::filesystem::path("kept-aside");
    }
};

// The wipe with the game's save path: the framework root's storage and a store that answers late.
class CheatWipe : public Cheats {
protected:
    CheatWipe() {
        // Replaces the copying saver set by the base fixture, so the list of saved copies stays
        // empty in these tests. The base destructor clears this one as well.
        core::GameManager::SetRecordSaver(&VorquelEntity::PlayerRecordStorage::SaveRecord);
        engine::GameObject& root = hub.engine.CreateGameObject("VorquelUnit");
        root.AddComponent<VorquelEntity::VorquelUnit>();
        engine::GameObject& storageObject = root.AddChild("Storage");
        storage = &storageObject.AddComponent<VorquelEntity::StorageManager>();
        storageObject.AddComponent<VorquelEntity::PlayerRecordStorage>();
        store = &storageObject.AddComponent<LaterStore>();
        storage->Initialize();
        // Initialization may take some frames. The limit of five keeps a storage that never gets
        // ready from hanging the test.
        for (int frame = 0; frame < 5 && !storage->IsInitialized(); ++frame) hub.engine.Step(0.1f);
        // From here on saves go to the late store, whose answer the test controls.
        storage->SetCurrentAdapter<LaterStore>();
    }

    VorquelEntity::StorageManager* storage = nullptr;
    LaterStore* store = nullptr;
};

TEST_F(CheatWipe, DeleteAllDataRestartsOnlyAfterTheFreshRecordWasSaved) {
    // Values a fresh record does not have, so the wipe can be told from a call that did nothing.
    Record().gems = 9999;
    Record().UnlockCharacter(4, 0);
    controller->DeleteAllData();
    // The record in memory is already fresh when the call returns, before the store has answered.
    EXPECT_EQ(Record().gems, core::PersistentData().gems);
    EXPECT_FALSE(Record().IsCharacterUnlocked(4));
    // Ten frames are about a sixth of a second, far below the store's timeout of 10 seconds. The
    // wipe is therefore still waiting for its answer, not giving up on it.
    for (int frame = 0; frame < 10; ++frame) hub.engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(controller->IsRestartPending());
    // No scene may be requested yet: a restart now could load the old data again, as the save is
    // not confirmed.
    EXPECT_TRUE(hub.engine.sceneLoadRequests().empty());
    ASSERT_EQ(store->savedBytes.size(), 1u);
    // Decodes the bytes the store received, since a fresh record in memory alone would not prove
    // that the fresh one was sent.
    const core::PersistentData stored =
        VorquelEntity::StorageAdapter::DeserializeData<core::PersistentData>(store->savedBytes[0]);
    EXPECT_EQ(stored.gems, core::PersistentData().gems);
    EXPECT_FALSE(stored.IsCharacterUnlocked(4));

    // No frame is stepped after the answer, so the restart has to be requested directly from the
    // success notification.
    store->AnswerSave();
    EXPECT_FALSE(controller->IsRestartPending());
    ASSERT_EQ(hub.engine.sceneLoadRequests().size(), 1u);
    EXPECT_EQ(hub.engine.sceneLoadRequests().front(), "Preloader");
}

TEST_F(CheatWipe, AWipeAskedTwiceWhileItsSaveIsOutRestartsOnce) {
    controller->DeleteAllData();
    // The first wipe is still waiting for its answer, so the second must join it: one save and one
    // scene request in total, where two would load the first scene twice.
    controller->DeleteAllData();
    store->AnswerSave();
    EXPECT_EQ(store->savedBytes.size(), 1u);
    EXPECT_EQ(hub.engine.sceneLoadRequests().size(), 1u);
}

}  // namespace
