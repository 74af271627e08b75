/*
 * Runs the dialogs from template to removal: templates are registered, the manager is made on
 * first use, dialogs are opened by type, index or name, and buttons are pressed through the UI
 * driver. Engine steps then let the delayed removal happen. The Dialogs fixture holds the engine,
 * the driver and the notes for one test. The template and scene registries and the journal pointer
 * are global, so the fixture sets them up before the manager is first asked for and clears them
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UiDriver.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "ui/MessageBoxPopup.h"
#include "ui/PopupManager.h"
#include "ui/WaitingPopup.h"
#include "ui/YesNoPopup.h"
#include "utility/Exceptions.h"

using engine::GameObject;
using testsupport::LogCapture;
using testsupport::TestEngine;
using ui::MessageBoxPopup;
using ui::PopupManager;
using ui::WaitingPopup;
using ui::YesNoPopup;

namespace {

// Dialogs are built inside template callbacks, where a test cannot hand them anything, so their
// notes go through this pointer. The hooks of NotingPopup use it without a check: it has to point
// to a living vector while such a dialog is open.
std::vector<std::string>* journal = nullptr;

// A dialog that notes its hooks and can be accepted and closed from the test.
class NotingPopup : public ui::Popup {
public:
    void AcceptNow() { Accept(); }
    void CloseNow() { Close(); }

protected:
    void OnCreated() override {
        // The override replaces the base hook, so it has to call it; the note is added once that
        // part is done.
        Popup::OnCreated();
        journal->push_back("created");
    }
    void AcceptingAction() override { journal->push_back("accepting"); }
    void ClosingAction() override { journal->push_back("closing"); }
};

// No template carries this type, so a search for it has to fail.
class Unlisted : public ui::Popup {};

// Builds what the dialog templates have in common. The canvas group and the animator are added
// before the dialog, so both are on the object when the dialog component is made. Shown starts as
// true because a dialog is open from the start and only closing changes that.
template <class T>
T& DialogRoot(GameObject& root) {
    root.AddComponent<engine::CanvasGroup>();
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetBool("Shown", true);
    auto& dialog = root.AddComponent<T>();
    dialog.popupPanelAnimator = &animator;
    return dialog;
}

engine::Button& AddButton(GameObject& parent, const char* name) {
    return parent.AddChild(name).AddComponent<engine::Button>();
}

// Only stores the callbacks; nothing is built until a template is used. Registering again under
// the same names replaces the earlier callbacks, which lets a test change the list as long as the
// manager has not been made yet.
void RegisterTemplates(std::vector<std::string> order) {
    // The list is captured by copy because the callback runs after this function has returned.
    engine::TemplateRegistry::Register("PopupManager", [order](GameObject& root) {
        auto& manager = root.AddComponent<PopupManager>();
        manager.childCanvas = &root.AddChild("Canvas").AddComponent<engine::Canvas>();
        manager.popupWindowTemplates = order;
    });
    // Has a caption but no title, which the test of the missing title depends on. The button is
    // only assigned here; the dialog connects it by itself.
    engine::TemplateRegistry::Register("TestMessage", [](GameObject& root) {
        auto& dialog = DialogRoot<MessageBoxPopup>(root);
        dialog.caption = &root.AddChild("Caption").AddComponent<engine::Text>();
        dialog.acceptButton = &AddButton(root, "Ok");
    });
    // A second template for the same dialog type, so that a search by type has two candidates.
    engine::TemplateRegistry::Register("SecondMessage",
                                       [](GameObject& root) { DialogRoot<MessageBoxPopup>(root); });
    engine::TemplateRegistry::Register("TestQuestion", [](GameObject& root) {
        auto& dialog = DialogRoot<YesNoPopup>(root);
        // The answers are bound by hand because they must reach the dialog's own two methods and
        // not the general accept button.
        AddButton(root, "Yes").Bind(dialog, &YesNoPopup::AcceptButtonAction);
        AddButton(root, "No").Bind(dialog, &YesNoPopup::CancelButtonAction);
    });
    engine::TemplateRegistry::Register("TestWaiting",
                                       [](GameObject& root) { DialogRoot<WaitingPopup>(root); });
    engine::TemplateRegistry::Register("TestNoting", [](GameObject& root) {
        auto& dialog = DialogRoot<NotingPopup>(root);
        dialog.closeButton = &AddButton(root, "Close");
    });
}

// The positions matter to the tests: the question comes first and so answers a search for the base
// type, TestMessage stands before SecondMessage, and with five entries 5 is the first invalid
// index.
const std::vector<std::string> Order{"TestQuestion", "TestMessage", "SecondMessage", "TestWaiting",
                                     "TestNoting"};

class Dialogs : public ::testing::Test {
protected:
    Dialogs() {
        journal = &notes;
        RegisterTemplates(Order);
    }
    // The registries outlive the engine, so whatever stayed in them would be found by the tests
    // that follow.
    ~Dialogs() override {
        for (const char* name :
             {"PopupManager", "TestMessage", "SecondMessage", "TestQuestion", "TestWaiting", "TestNoting"})
            engine::TemplateRegistry::Remove(name);
        engine::SceneRegistry::Clear();
        journal = nullptr;
    }
    // The first call in a test creates the manager from its template. The check is an EXPECT
    // because the ASSERT macros work only in functions that return void.
    PopupManager& Manager() {
        PopupManager* manager = PopupManager::Instance();
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    // Lists the dialogs in the driver's order and marks those already closing with a star, so one
    // comparison covers type, order and state.
    std::vector<std::string> OpenTypes() const {
        std::vector<std::string> types;
        for (const auto& dialog : driver.Dialogs())
            types.push_back(dialog.type + (dialog.closing ? "*" : ""));
        return types;
    }

    std::vector<std::string> notes;
    TestEngine engine;
    engine::UiDriver driver{engine};
};

TEST_F(Dialogs, TheManagerIsOnePersistentObjectNamedLikeItsTemplate) {
    // The manager bears the plain template name, without the "(Clone)" that dialogs get, and lives
    // in the persistent scene, which is why it survives scene loads.
    PopupManager& manager = Manager();
    EXPECT_EQ(manager.gameObject().name(), "PopupManager");
    EXPECT_EQ(manager.gameObject().scene(), &engine.persistentScene());
    EXPECT_EQ(utility::DottedTypeName<PopupManager>(), "ui.PopupManager");
}

// A second request for the same type opens a second dialog and does not return the first. The open
// event, the driver and the returned pointers must agree on the order.
TEST_F(Dialogs, EachRequestPutsANewDialogOnTopInCreationOrder) {
    std::vector<ui::Popup*> opened;
    auto connection = Manager().OnPopupOpen.Subscribe([&](ui::Popup& popup) { opened.push_back(&popup); });
    MessageBoxPopup* message = Manager().ShowPopup<MessageBoxPopup>();
    YesNoPopup* question = Manager().ShowPopup<YesNoPopup>();
    MessageBoxPopup* again = Manager().ShowPopup<MessageBoxPopup>();
    ASSERT_TRUE(message && question && again);
    EXPECT_NE(message, again);
    EXPECT_EQ(opened, (std::vector<ui::Popup*>{message, question, again}));
    EXPECT_EQ(OpenTypes(), (std::vector<std::string>{"MessageBoxPopup", "YesNoPopup", "MessageBoxPopup"}));
    // Dialogs are placed under the manager's canvas and so share its lifetime.
    EXPECT_EQ(message->gameObject().parent(), &Manager().childCanvas->gameObject());
    EXPECT_TRUE(message->Shown());  // a dialog starts open
    EXPECT_EQ(Manager().GetPopup<YesNoPopup>(), question);
}

TEST_F(Dialogs, TheFirstTemplateInListOrderIsUsed) {
    MessageBoxPopup* message = Manager().ShowPopup<MessageBoxPopup>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->gameObject().name(), "TestMessage(Clone)");
    // The question also derives from Popup, and it heads the list.
    EXPECT_EQ(Manager().ShowPopup<ui::Popup>()->gameObject().name(),
              "TestQuestion(Clone)");  // subtypes count
}

TEST_F(Dialogs, AcceptingAMessageRaisesAcceptThenCloseAndRemovesItHalfASecondLater) {
    MessageBoxPopup* message = Manager().ShowPopup<MessageBoxPopup>();
    message->SetCaptionText("Not enough gems");
    EXPECT_EQ(message->CaptionText(), "Not enough gems");
    EXPECT_EQ(message->TitleText(), "");  // the template has no title: empty, no crash
    message->SetTitleText("ignored");
    std::vector<std::string> events;
    auto accepted = message->OnPopupAccept.Subscribe([&] { events.push_back("accept"); });
    auto closed = message->OnPopupClose.Subscribe([&] { events.push_back("close"); });

    ASSERT_TRUE(driver.Press("@MessageBoxPopup/Ok"));
    EXPECT_EQ(events, (std::vector<std::string>{"accept", "close"}));
    // Closing takes effect within the press: the dialog is hidden and takes no input at once,
    // while its object stays until the delay has passed.
    EXPECT_FALSE(message->Shown());
    EXPECT_FALSE(message->canvasGroup->interactable());
    EXPECT_EQ(OpenTypes(), std::vector<std::string>{"MessageBoxPopup*"});
    EXPECT_FALSE(driver.Press("@MessageBoxPopup/Ok"));  // a closing dialog takes no input

    // 0.25 + 0.125 = 0.375 seconds, so the dialog is still there; the next step makes it exactly
    // 0.5. The steps are sums of powers of two and add up without rounding.
    engine.Step(0.25f);
    engine.Step(0.125f);
    EXPECT_TRUE(Manager().HasPopup<MessageBoxPopup>());
    engine.Step(0.125f);
    EXPECT_FALSE(Manager().HasPopup<MessageBoxPopup>());
    EXPECT_TRUE(OpenTypes().empty());
}

TEST_F(Dialogs, AClosedDialogIsRemovedAlsoWhileTheGameIsPaused) {
    WaitingPopup* waiting = Manager().ShowPopup<WaitingPopup>();
    // With the time scale at 0 the game's clock stands still, so the half second has to be counted
    // in unscaled time.
    engine::Time::SetTimeScale(0);
    waiting->ForceClose();
    engine.RunFor(0.6);
    EXPECT_FALSE(Manager().HasPopup<WaitingPopup>());
}

TEST_F(Dialogs, ClosingTwiceRaisesItsEventsOnceAndSchedulesOneRemoval) {
    auto* dialog = Manager().ShowPopup<NotingPopup>();
    int closes = 0;
    dialog->OnPopupClose += [&] { ++closes; };
    dialog->CloseNow();
    dialog->CloseNow();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(notes, (std::vector<std::string>{"created", "closing"}));
    // The one routine is the delayed removal. The second close must neither start another nor
    // raise the event again.
    EXPECT_EQ(engine.RunningRoutineCount(), 1);
    engine.RunFor(0.6);
    EXPECT_FALSE(Manager().HasPopup<NotingPopup>());
}

// Unlike closing, accepting has no guard against repetition: as long as the dialog stays open,
// each call runs the hook and raises the event.
TEST_F(Dialogs, ADialogThatStaysOpenOnAcceptRaisesAcceptEachTime) {
    auto* dialog = Manager().ShowPopup<NotingPopup>();
    dialog->closeOnAccept = false;
    int accepts = 0;
    dialog->OnPopupAccept += [&] { ++accepts; };
    dialog->AcceptNow();
    dialog->AcceptNow();
    EXPECT_EQ(accepts, 2);
    EXPECT_FALSE(dialog->IsClosing());
    EXPECT_TRUE(dialog->Shown());
    EXPECT_TRUE(driver.Press("@NotingPopup/Close"));
    // The close button adds "closing" but no third "accepting", so it does not go through Accept.
    EXPECT_EQ(notes, (std::vector<std::string>{"created", "accepting", "accepting", "closing"}));
}

struct AnswerCase {
    const char* button;
    // The complete sequence expected, so an extra accept event would fail the comparison as well.
    std::vector<std::string> events;
};

// Takes only the parameter interface, because Dialogs already brings the test base class;
// TestWithParam would bring in a second one.
class Answering : public Dialogs, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(Answering, AnswersRaiseTheirEventsThenCloseWithoutAccepting) {
    YesNoPopup* question = Manager().ShowPopup<YesNoPopup>();
    std::vector<std::string> events;
    question->OnPositiveResponse += [&] { events.push_back("positive"); };
    question->OnNegativeResponse += [&] { events.push_back("negative"); };
    question->OnResponse +=
        [&](bool answer) { events.push_back(answer ? "response(true)" : "response(false)"); };
    question->OnPopupAccept += [&] { events.push_back("accept"); };
    question->OnPopupClose += [&] { events.push_back("close"); };
    ASSERT_TRUE(driver.Press(std::string("@YesNoPopup/") + GetParam().button));
    EXPECT_EQ(events, GetParam().events);
    EXPECT_TRUE(question->IsClosing());
}

INSTANTIATE_TEST_SUITE_P(Cases, Answering,
                         ::testing::Values(AnswerCase{"Yes", {"positive", "response(true)", "close"}},
                                           AnswerCase{"No", {"negative", "response(false)", "close"}}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.button); });

TEST_F(Dialogs, AMissingTemplateIsLoggedWithTheTypeAndYieldsNone) {
    LogCapture log(true);
    PopupManager& manager = Manager();
    EXPECT_EQ(manager.ShowPopup<Unlisted>(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, utility::DottedTypeName<Unlisted>()));
    // A failed search must leave nothing behind, neither under the canvas nor loose in the active
    // scene.
    EXPECT_EQ(manager.childCanvas->gameObject().childCount(), 0);
    EXPECT_EQ(engine.activeScene().rootCount(), 0);
}

TEST_F(Dialogs, AnUnknownTemplateNameIsSkippedWithOneError) {
    LogCapture log(true);
    // Replaces the manager's template before the first call to Manager, so the new list is the one
    // it is made with.
    RegisterTemplates({"NoSuchDialog", "TestMessage"});
    EXPECT_NE(Manager().ShowPopup<MessageBoxPopup>(), nullptr);
    EXPECT_NE(Manager().ShowPopup<MessageBoxPopup>(), nullptr);
    // Both requests pass the unknown name on their way to TestMessage, yet it is reported only the
    // first time.
    EXPECT_EQ(log.CountContaining("NoSuchDialog"), 1);
}

// A bad index throws, whereas a type or a name that cannot be found is logged and gives null.
TEST_F(Dialogs, ShowingByIndexChecksTheIndex) {
    EXPECT_EQ(Manager().ShowPopup(1)->gameObject().name(), "TestMessage(Clone)");
    EXPECT_THROW(Manager().ShowPopup(5), utility::ArgumentOutOfRangeException);
    EXPECT_THROW(Manager().ShowPopup(-1), utility::ArgumentOutOfRangeException);
}

TEST_F(Dialogs, AnOpenDialogSurvivesASceneLoad) {
    engine::SceneRegistry::Register("Next", 3, [](engine::Scene&) {});
    MessageBoxPopup* message = Manager().ShowPopup<MessageBoxPopup>();
    engine.LoadScene("Next");
    engine.Step(0.1f);
    // The pointer is still valid because the dialog hangs under the persistent manager and not in
    // the scene that was replaced.
    EXPECT_TRUE(message->IsAlive());
    EXPECT_EQ(OpenTypes(), std::vector<std::string>{"MessageBoxPopup"});
}

TEST_F(Dialogs, ButtonsUnderAnOpenDialogDoNotTakePresses) {
    int presses = 0;
    engine.CreateGameObject("Play").AddComponent<engine::Button>().onClick += [&] { ++presses; };
    Manager().ShowPopup<MessageBoxPopup>();
    // The open dialog covers the button although it lies in another part of the scene. The final
    // count of 1 shows that this refused press never reached the handler.
    EXPECT_FALSE(driver.Press("Play"));
    EXPECT_EQ(driver.Dump().find("button Play input"), std::string::npos);
    ASSERT_TRUE(driver.Press("@MessageBoxPopup/Ok"));
    EXPECT_TRUE(driver.Press("Play"));  // the closing dialog no longer covers it
    EXPECT_EQ(presses, 1);
}

// Runs two engines one after the other on the same data directory, which the fixture with its
// single engine cannot do. The directory is declared outside both blocks, so it outlasts the first
// engine and the second one finds what was stored.
TEST(OneTimeDialogs, AreShownOnceAlsoAfterTheSettingsStoreRestarts) {
    journal = nullptr;
    testsupport::TempDirectory data("fendrel-onetime");
    RegisterTemplates(Order);
    engine::EngineOptions options;
    options.dataDirectory = data.path();
    {
        TestEngine engine(options);
        PopupManager* manager = PopupManager::Instance();
        ASSERT_NE(manager, nullptr);
        EXPECT_NE(manager->ShowPopupOnce<MessageBoxPopup>("TutorialLevel"), nullptr);
        EXPECT_EQ(manager->ShowPopupOnce<MessageBoxPopup>("TutorialLevel"), nullptr);
        // The mark is an ordinary setting whose key is a fixed prefix followed by the caller's id.
        // Changing the prefix would make dialogs already seen appear again.
        EXPECT_EQ(engine::Settings::GetInt("PopupManager.OneTimePopups.TutorialLevel"), 1);
        // The mark goes in before the dialog is made: a missing template is not tried again.
        EXPECT_EQ(manager->ShowPopupOnce<Unlisted>("Lost"), nullptr);
        EXPECT_TRUE(engine::Settings::HasKey("PopupManager.OneTimePopups.Lost"));
    }
    {
        TestEngine engine(options);
        PopupManager* manager = PopupManager::Instance();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->ShowPopupOnce<MessageBoxPopup>("TutorialLevel"), nullptr);
        // Another id still opens, so the null before it comes from the stored mark and not from a
        // manager that cannot open dialogs.
        EXPECT_NE(manager->ShowPopupOnce<MessageBoxPopup>("Another"), nullptr);
    }
}

}  // namespace

// Dialogs whose type the caller cannot name are opened by their template's name; a name that is
// not listed, or listed without a template behind it, opens nothing and says which one.
TEST_F(Dialogs, ADialogOpensByItsTemplateNameAndAMissingOneIsLoggedByName) {
    LogCapture log(true);
    ui::Popup* question = Manager().ShowPopup(std::string_view("TestQuestion"));
    ASSERT_NE(question, nullptr);
    // A request by name returns the base type, so the cast checks that the object really is the
    // question dialog.
    EXPECT_NE(dynamic_cast<YesNoPopup*>(question), nullptr);
    EXPECT_EQ(OpenTypes(), std::vector<std::string>{"YesNoPopup"});

    EXPECT_EQ(Manager().ShowPopup(std::string_view("RateMePopup")), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "'RateMePopup' is not in the list of dialogs"));

    // The list is read at each request, so an entry added to the living manager counts at once.
    // The failure is now the missing template and no longer the missing entry, and the two
    // messages differ.
    Manager().popupWindowTemplates.push_back("DailyRewardPopup");  // listed, never registered
    EXPECT_EQ(Manager().ShowPopup(std::string_view("DailyRewardPopup")), nullptr);
    EXPECT_TRUE(
        log.Contains(engine::LogType::Error, "The dialog template 'DailyRewardPopup' does not exist."));
    // Neither failed request opened anything or disturbed the dialog already open.
    EXPECT_EQ(OpenTypes(), std::vector<std::string>{"YesNoPopup"});
}
