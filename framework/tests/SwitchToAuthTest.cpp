/*
 * Runs the switch from local storage to cloud storage inside a test engine and checks what the
 * player, the settings and both records look like afterwards. The fixture builds the world in a
 * fixed order: templates, storage adapters, a starting record in memory, then the switcher with
 * its event counters. A test calls the switcher, steps some frames, releases the cloud's load
 * answer, steps again and releases its save answer, so the state between any two steps can be
 * examined. The parameterised test covers which record wins and what a failure leaves behind; the
 * separate tests cover timing, a repeated call, the waiting caption and the offer dialog.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/model/PersistentCharacterData.h"
#include "core/model/PersistentData.h"
#include "core/modes/StoryModeManager.h"
#include "core/services/Localization.h"
#include "core/startup/Preloader.h"
#include "framework/services/StorageManager.h"
#include "framework/services/SwitchToAuthManager.h"
#include "framework/services/VorquelUnit.h"
#include "framework/storage/backends/GooglePlayStorageAdapter.h"
#include "framework/storage/backends/StandaloneEncryptedStorageAdapter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Settings.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "ui/MessageBoxPopup.h"
#include "ui/PopupManager.h"
#include "ui/WaitingPopup.h"
#include "ui/YesNoPopup.h"

namespace VorquelEntity {
namespace {

using engine::GameObject;

// The cloud saved game as the test wants it to answer: a record, nothing, or a failure, and a save
// that succeeds or fails. Answers come when the test lets them, as the real cloud's come later.
class ScriptedCloud : public GooglePlayStorageAdapter {
public:
    enum class Holds { Record, Nothing, Unreachable };
    // What AnswerLoad() will report. It is read when the answer is released, not when the load is
    // requested, so a test may set it at any time before that. The record below matters only for
    // Record.
    Holds holds = Holds::Nothing;
    core::PersistentData record;
    bool saveFails = false;
    // Both counters count requests, not answers, so a test can tell that the switcher has asked
    // while the answer is still held back.
    int loads = 0;
    int saves = 0;
    // Stays empty until a save succeeds; a failed save leaves it untouched.
    std::optional<core::PersistentData> saved;

    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    void AnswerLoad() {
        if (!loadPending) return;
        // Cleared before notifying, so a load requested from within a listener stays pending
        // instead of being wiped out when the notification returns.
        loadPending = false;
        if (holds == Holds::Record) return NotifyLoadSuccess(SerializeData(record));
        if (holds == Holds::Nothing) return NotifyLoadEmpty();
        NotifyLoadFail("Loading error: SignInRequired.");
    }
    // Without a pending save this does nothing, which lets RunSwitch() call it even when the load
    // failed and no save was requested.
    void AnswerSave() {
        if (!savePending) return;
        savePending = false;
        if (saveFails) return NotifySaveFail("Saving error: NetworkError.");
        // Reads the bytes back into a record before success is announced, so listeners and checks
        // see what was really serialized. The move empties the buffer, and the next SaveData()
        // fills it again.
        saved = DeserializeData<core::PersistentData>(std::move(savedBytes));
        NotifySaveSuccess();
    }

protected:
    void LoadData() override {
        ++loads;
        loadPending = true;
    }
    void LoadDataWithOwnGUI() override { LoadData(); }
    // Keeps the bytes until AnswerSave(). A second request before the answer replaces the first
    // one's bytes, and a single answer then covers both.
    void SaveData(std::vector<std::byte> data) override {
        ++saves;
        savedBytes = std::move(data);
        savePending = true;
    }
    void SaveDataWithOwnGUI(std::vector<std::byte> data) override { SaveData(std::move(data)); }

private:
    bool loadPending = false;
    bool savePending = false;
    std::vector<std::byte> savedBytes;
};

// Builds the parts the three dialogs share and returns the dialog, so the caller can add its own
// title and labels. T must have the popupPanelAnimator and caption members assigned here.
template <class T>
T& DialogRoot(GameObject& root) {
    root.AddComponent<engine::CanvasGroup>();
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetBool("Shown", true);
    auto& dialog = root.AddComponent<T>();
    dialog.popupPanelAnimator = &animator;
    dialog.caption = &root.AddChild("Caption").AddComponent<engine::Text>();
    return dialog;
}

// Makes a record whose parts all depend on the arguments: Record(3, 10, "es") unlocks heroes 1, 2
// and 3, holds 10 gems and has the team {3, 1}. Since the first team member is the hero count, the
// device's team {2, 1} can be told from a richer cloud's {3, 1}.
core::PersistentData Record(int heroes, int gems, const std::string& language) {
    core::PersistentData record;
    for (int hero = 1; hero <= heroes; ++hero) record.unlockedCharacters.emplace_back(hero);
    record.gems = gems;
    record.language = language;
    record.currentChapterTeam.memberIdentifiers = {heroes, 1};
    record.currentChapterTeam.memberHealthRatios = {0.5f, 1.0f};
    return record;
}

class CloudSwitch : public ::testing::Test {
protected:
    // Registers every template before the first Instance() call, so whatever is built from a
    // template by name finds it.
    CloudSwitch() {
        core::Localization::Initialize();
        engine::TemplateRegistry::Register("GameManager", [](GameObject& root) {
            root.AddComponent<core::GameManager>();
            root.AddChild("StoryModeManager").AddComponent<core::StoryModeManager>();
        });
        engine::TemplateRegistry::Register("PopupManager", [](GameObject& root) {
            auto& popups = root.AddComponent<ui::PopupManager>();
            popups.childCanvas = &root.AddChild("Canvas").AddComponent<engine::Canvas>();
            // These names must match the dialog templates registered below. They need not exist
            // yet, because this function runs only when the template is built.
            popups.popupWindowTemplates = {"SwitchQuestion", "SwitchWaiting", "SwitchMessage"};
        });
        engine::TemplateRegistry::Register("SwitchQuestion", [](GameObject& root) {
            auto& dialog = DialogRoot<ui::YesNoPopup>(root);
            dialog.title = &root.AddChild("Title").AddComponent<engine::Text>();
            dialog.acceptLabel = &root.AddChild("YesLabel").AddComponent<engine::Text>();
            dialog.cancelLabel = &root.AddChild("NoLabel").AddComponent<engine::Text>();
        });
        engine::TemplateRegistry::Register("SwitchWaiting",
                                           [](GameObject& root) { DialogRoot<ui::WaitingPopup>(root); });
        engine::TemplateRegistry::Register("SwitchMessage", [](GameObject& root) {
            auto& dialog = DialogRoot<ui::MessageBoxPopup>(root);
            dialog.title = &root.AddChild("Title").AddComponent<engine::Text>();
            dialog.buttonLabel = &root.AddChild("ButtonLabel").AddComponent<engine::Text>();
        });
        engine::TemplateRegistry::Register(
            std::string(SwitchToAuthManager::Template.Name),
            [](GameObject& root) { root.AddComponent<SwitchToAuthManager>(); });

        GameObject& unit = engine.CreateGameObject("VorquelUnit");
        unit.AddComponent<VorquelUnit>();
        GameObject& storage = unit.AddChild("Storage");
        manager = &storage.AddComponent<StorageManager>();
        local = &storage.AddComponent<StandaloneEncryptedStorageAdapter>();
        cloud = &storage.AddComponent<ScriptedCloud>();
        manager->Initialize();
        // Gives the storage at most five frames, 0.5 seconds in all, to become ready, and stops at
        // the first frame where it is.
        for (int frame = 0; frame < 5 && !manager->IsInitialized(); ++frame) engine.Step(0.1f);
        manager->SetCurrentAdapter<StandaloneEncryptedStorageAdapter>();

        hub = core::GameManager::Instance();
        // The starting record for every test: 2 heroes, 5000 gems, English. The expected values in
        // the cases below rely on it, and it must be set before the next line reads the team from
        // it.
        hub->SetPersistentData(Record(2, 5000, "en"));
        hub->StoryModeManager()->InitializeTeamFromSaveData(hub->PersistentData().currentChapterTeam);
        switcher = SwitchToAuthManager::Instance();
        // The dialogs' texts are the table's, so the checks below compare real texts.
        EXPECT_EQ(Text("Popup.WaitingToConnect.1"), "Connecting.");
        // Counting instead of setting a flag makes an event raised twice show up as a failure.
        switcher->OnSwitchToAuthFinished += [this] { ++finished; };
        switcher->OnSwitchToAuthSucceeded += [this] { ++succeeded; };
    }
    ~CloudSwitch() override {
        // Shut down in the destructor's body, while the counters and pointers that the event
        // handlers reach through this fixture still exist.
        engine.Shutdown();
        // The registry is reached statically and outlives the fixture, so each name is taken out
        // before the next test registers it again.
        for (const std::string_view name :
             {std::string_view("GameManager"), std::string_view("PopupManager"),
              std::string_view("SwitchQuestion"), std::string_view("SwitchWaiting"),
              std::string_view("SwitchMessage"), SwitchToAuthManager::Template.Name})
            engine::TemplateRegistry::Remove(std::string(name));
    }

    ui::PopupManager& Popups() { return *ui::PopupManager::Instance(); }
    std::string Text(const char* key) { return core::Localization::GetString(key); }
    void Frames(int count = 2) {
        for (int i = 0; i < count; ++i) engine.Step(0.05f);
    }
    // Runs a whole switch: the load answers, then the save (when there is one).
    void RunSwitch() {
        switcher->Switch();
        Frames();
        cloud->AnswerLoad();
        Frames();
        cloud->AnswerSave();
        Frames();
    }
    // Returns a marker when no message is open, so a missing dialog fails as a readable text
    // mismatch instead of a null dereference.
    std::string MessageTitle() {
        ui::MessageBoxPopup* message = Popups().GetPopup<ui::MessageBoxPopup>();
        return message ? message->TitleText() : std::string("(no message)");
    }

    // Declared before the engine, so it is constructed first and destroyed last, and can capture
    // what the engine logs throughout its life.
    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    // These pointers do not own anything; the objects belong to the engine's scene and must not be
    // used after Shutdown().
    StorageManager* manager = nullptr;
    StandaloneEncryptedStorageAdapter* local = nullptr;
    ScriptedCloud* cloud = nullptr;
    core::GameManager* hub = nullptr;
    SwitchToAuthManager* switcher = nullptr;
    int finished = 0;
    int succeeded = 0;
};

// One cloud state and the outcome expected against the fixture's record. The hero and gem numbers
// have no effect unless the cloud answers with a record.
struct SwitchCase {
    std::string name;
    ScriptedCloud::Holds holds;
    int cloudHeroes;
    int cloudGems;
    bool saveFails;
    bool switched;
    int keptGems;  // in memory after the attempt
    std::string language;
};

class CloudSwitchCases : public CloudSwitch, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(CloudSwitchCases, KeepTheRicherRecordAndSwitchOnlyWhenTheCloudHoldsIt) {
    const SwitchCase& c = GetParam();
    cloud->holds = c.holds;
    cloud->record = Record(c.cloudHeroes, c.cloudGems, "es");
    cloud->saveFails = c.saveFails;
    RunSwitch();

    EXPECT_EQ(finished, 1);
    EXPECT_EQ(succeeded, c.switched ? 1 : 0);
    EXPECT_EQ(hub->PersistentData().gems, c.keptGems);
    EXPECT_EQ(core::Localization::CurrentLanguage(), c.language);
    // The default of 0 lets a failed switch pass whether the key is absent or holds 0.
    EXPECT_EQ(engine::Settings::GetInt(core::Preloader::authModeKey, 0), c.switched ? 1 : 0);
    // The cast gives both branches a common pointer type, since the two adapters are different
    // classes.
    EXPECT_EQ(manager->Current(), c.switched ? static_cast<StorageAdapter*>(cloud) : local);
    EXPECT_EQ(MessageTitle(),
              Text(c.switched ? "Popup.ConnectedWithSuccess.Title" : "Popup.ConnectedWithFailure.Title"));
    // The waiting dialog may be gone or still be closing, as the frames stepped may end before its
    // closing does. The lookup is dereferenced only once the popup is known to exist.
    EXPECT_FALSE(Popups().HasPopup<ui::WaitingPopup>() &&
                 !Popups().GetPopup<ui::WaitingPopup>()->IsClosing());
    if (c.switched) {
        // Asserted, not expected, because the next line dereferences the optional.
        ASSERT_TRUE(cloud->saved.has_value());
        EXPECT_EQ(cloud->saved->gems, c.keptGems) << "the cloud holds the record kept";
    }
    // The story's team is the one of the record in memory.
    EXPECT_EQ(hub->StoryModeManager()->PlayerTeam().ConvertToPersistentData(),
              hub->PersistentData().currentChapterTeam);
}

// With equal worth both records have 5000 gems, so only the language, "en" here and "es" in the
// cloud, shows which one was kept. In both failure cases the cloud is set up as the richer side,
// so keeping 5000 gems proves the failure decided the outcome. The name becomes part of the test's
// name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Clouds, CloudSwitchCases,
    ::testing::Values(
        // 2,005,000 here against 1,000,010 there.
        SwitchCase{"LocalRicher", ScriptedCloud::Holds::Record, 1, 10, false, true, 5000, "en"},
        // 3,000,010 there against 2,005,000 here: the cloud's record and its language.
        SwitchCase{"CloudRicher", ScriptedCloud::Holds::Record, 3, 10, false, true, 10, "es"},
        SwitchCase{"EqualWorthKeepsTheDevicesRecord", ScriptedCloud::Holds::Record, 2, 5000, false, true,
                   5000, "en"},
        SwitchCase{"EmptyCloud", ScriptedCloud::Holds::Nothing, 0, 0, false, true, 5000, "en"},
        SwitchCase{"CloudLoadFails", ScriptedCloud::Holds::Unreachable, 3, 10, false, false, 5000, "en"},
        // The richer cloud record is not taken either: nothing changes when the cloud cannot keep it.
        SwitchCase{"CloudSaveFails", ScriptedCloud::Holds::Record, 3, 10, true, false, 5000, "en"}),
    [](const ::testing::TestParamInfo<SwitchCase>& param) { return param.param.name; });

TEST_F(CloudSwitch, AuthModeAndSuccessWaitForTheCloudSave) {
    cloud->holds = ScriptedCloud::Holds::Nothing;
    switcher->Switch();
    Frames();
    cloud->AnswerLoad();
    Frames();
    EXPECT_EQ(cloud->saves, 1);
    // Checks for the key itself, since reading a value with a default could not tell an early
    // write of 0 from no write.
    EXPECT_FALSE(engine::Settings::HasKey(core::Preloader::authModeKey));
    EXPECT_EQ(manager->Current(), local);
    EXPECT_FALSE(Popups().HasPopup<ui::MessageBoxPopup>());
    EXPECT_EQ(finished, 0);
    cloud->AnswerSave();
    Frames();
    EXPECT_EQ(engine::Settings::GetInt(core::Preloader::authModeKey), 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(CloudSwitch, ASecondSwitchWhileOneRunsIsIgnored) {
    switcher->Switch();
    Frames();
    // The first load is still unanswered here, so the first switch is certain to be running.
    switcher->Switch();
    Frames();
    EXPECT_EQ(cloud->loads, 1);
    EXPECT_TRUE(log.Contains("A switch is already running; this one is ignored."));
    cloud->AnswerLoad();
    Frames();
    cloud->AnswerSave();
    Frames();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(switcher->IsSwitching());
}

TEST_F(CloudSwitch, TheWaitingCaptionCyclesEverySecond) {
    switcher->Switch();
    // Fetched without stepping a frame, so the dialog has to exist as soon as Switch() returns.
    ui::WaitingPopup* waiting = Popups().GetPopup<ui::WaitingPopup>();
    ASSERT_NE(waiting, nullptr);
    std::vector<std::string> seen{waiting->CaptionText()};
    for (int second = 1; second <= 3; ++second) {
        // Twenty steps of 0.05 make one second. The cloud is never answered, so the dialog stays
        // open, and the fourth caption shows the cycle returning to its first text.
        for (int i = 0; i < 20; ++i) engine.Step(0.05f);
        seen.push_back(waiting->CaptionText());
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{Text("Popup.WaitingToConnect.1"), Text("Popup.WaitingToConnect.2"),
                                        Text("Popup.WaitingToConnect.3"), Text("Popup.WaitingToConnect.1")}));
}

TEST_F(CloudSwitch, TheOfferIsMadeOnlyWhileTheLocalAdapterIsCurrent) {
    switcher->CheckIfConnectedToAuth();
    ui::YesNoPopup* offer = Popups().GetPopup<ui::YesNoPopup>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->TitleText(), Text("Popup.WantToConnectAuth.Title"));
    // Looks only for the service's name, leaving the wording around it free to change.
    EXPECT_NE(offer->CaptionText().find("Google Play"), std::string::npos);
    offer->AcceptButtonAction();
    Frames();
    EXPECT_EQ(cloud->loads, 1) << "the positive answer switches";
    cloud->AnswerLoad();
    Frames();
    cloud->AnswerSave();
    Frames(20);
    ASSERT_EQ(manager->Current(), cloud);

    // Two more seconds let the accepted offer disappear; otherwise the lookup below could find
    // that one and say nothing about whether a new offer was made.
    for (int i = 0; i < 40; ++i) engine.Step(0.05f);  // every dialog gone
    switcher->CheckIfConnectedToAuth();
    EXPECT_EQ(Popups().GetPopup<ui::YesNoPopup>(), nullptr);
}

}  // namespace
}  // namespace VorquelEntity
