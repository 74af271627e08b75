/*
 * Checks the versus menu and three connection dialogs: the local game choice, the no-internet
 * notice and the identity choice. The menu turns an item index into an event, except for the
 * multiplayer item, which opens a dialog whose answer the menu passes on as a host or client
 * request. Dialogs are built by the popup manager from templates registered in the fixture. A
 * dialog counts as closing at once but is removed only after some time has run, so tests that need
 * it gone let 0.6 seconds pass.
 */
#include <gtest/gtest.h>

#include <string>

#include "interface/dialogs/IdentityModePopup.h"
#include "interface/dialogs/InternetCheckPopup.h"
#include "interface/dialogs/OnlineModePopup.h"
#include "interface/screens/VersusMenuScreen.h"
#include "interface/tests/MenuTestHub.h"
#include "platform/engine/ui/Button.h"
#include "utility/EventRecorder.h"

using engine::GameObject;
using interface::IdentityModePopup;
using interface::InternetCheckPopup;
using interface::OnlineModePopup;
using interface::VersusMenuScreen;
using menutest::Frame;

namespace {

// Builds the least a dialog needs here: an animator with "Shown" already set and a close button,
// both assigned to the dialog's fields. PressClose relies on that button.
template <class Dialog>
void DialogTemplate(GameObject& root) {
    root.AddComponent<engine::CanvasGroup>();
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetBool("Shown", true);
    auto& dialog = root.AddComponent<Dialog>();
    dialog.popupPanelAnimator = &animator;
    dialog.closeButton = &root.AddChild("CloseButton").AddComponent<engine::Button>();
}

// The versus menu and the connection dialogs, made by the dialog manager from their templates.
class ConnectionDialogs : public ::testing::Test {
protected:
    ConnectionDialogs() {
        // The hub is a member, so it is constructed before this body runs. The names have to match
        // the list handed to it below.
        engine::TemplateRegistry::Register("OnlineModePopup", DialogTemplate<OnlineModePopup>);
        engine::TemplateRegistry::Register("InternetCheckPopup", DialogTemplate<InternetCheckPopup>);
        engine::TemplateRegistry::Register("IdentityModePopup", DialogTemplate<IdentityModePopup>);
    }
    engine::Engine& engine() { return menu.Engine(); }
    ui::PopupManager& Popups() { return *ui::PopupManager::Instance(); }
    VersusMenuScreen& MakeMenu() {
        GameObject& root = engine().CreateGameObject("VersusMenuScreen");
        root.AddComponent<engine::CanvasGroup>();
        root.AddComponent<engine::Animator>();
        return root.AddComponent<VersusMenuScreen>();
    }
    // Goes through the button's click, so the dialog's own wiring of its close button is tested
    // too.
    static void PressClose(ui::Popup& dialog) { dialog.closeButton->Click(); }

    menutest::MenuHub menu{{1}, {1}, {"OnlineModePopup", "InternetCheckPopup", "IdentityModePopup"}};
};

// The last three numbers are how often the matching event has to be raised.
struct MenuItemCase {
    const char* name;
    int index;
    int survival, arcade, back;
};

class VersusMenuItems : public ConnectionDialogs, public ::testing::WithParamInterface<MenuItemCase> {};

TEST_P(VersusMenuItems, EachButtonIndexRaisesItsEvent) {
    VersusMenuScreen& screen = MakeMenu();
    // The recorders are attached before the click, as they count only what is raised after that.
    utility::EventRecorder<> survival(screen.OnSurvivalButtonPressed);
    utility::EventRecorder<> arcade(screen.OnArcadeButtonPressed);
    utility::EventRecorder<> back(screen.OnBackButtonPressed);
    screen.VersusMenuItemClick(GetParam().index);
    EXPECT_EQ(survival.Count(), static_cast<size_t>(GetParam().survival));
    EXPECT_EQ(arcade.Count(), static_cast<size_t>(GetParam().arcade));
    EXPECT_EQ(back.Count(), static_cast<size_t>(GetParam().back));
    // None of the indices in the table is the multiplayer item, so no dialog may open.
    EXPECT_FALSE(Popups().HasPopup<OnlineModePopup>());
}

// Index 7 belongs to no item and falls back to the back event, the same as 3.
INSTANTIATE_TEST_SUITE_P(Indices, VersusMenuItems,
                         ::testing::Values(MenuItemCase{"Survival", 0, 1, 0, 0},
                                           MenuItemCase{"Arcade", 1, 0, 1, 0},
                                           MenuItemCase{"Back", 3, 0, 0, 1},
                                           MenuItemCase{"AnyOtherIsBack", 7, 0, 0, 1}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct LanCase {
    const char* name;
    int choice;  // 0 create, 1 join, 2 close
    int host, client;
};

class VersusMenuLan : public ConnectionDialogs, public ::testing::WithParamInterface<LanCase> {};

TEST_P(VersusMenuLan, TheDialogsChoiceClosesItAndRaisesOneRequest) {
    VersusMenuScreen& screen = MakeMenu();
    utility::EventRecorder<> host(screen.OnMultiplayerHostRequest);
    utility::EventRecorder<> client(screen.OnMultiplayerClientRequest);
    screen.VersusMenuItemClick(VersusMenuScreen::MultiplayerItem);
    OnlineModePopup* dialog = Popups().GetPopup<OnlineModePopup>();
    ASSERT_NE(dialog, nullptr);
    utility::EventRecorder<> closed(dialog->OnPopupClose);
    switch (GetParam().choice) {
        case 0:
            dialog->CreateGameButtonAction();
            break;
        case 1:
            dialog->JoinToGameButtonAction();
            break;
        // Closing without a choice raises neither request, so both counts stay at 0.
        default:
            PressClose(*dialog);
            break;
    }
    EXPECT_EQ(closed.Count(), 1u);
    EXPECT_TRUE(dialog->IsClosing());
    // The dialog is already closing, and no frame has run since, so the pointer still refers to
    // it. After Create the host count stays at 1; after Join or Close it stays at 0.
    dialog->CreateGameButtonAction();  // a second choice of the same dialog counts for nothing
    EXPECT_EQ(host.Count(), static_cast<size_t>(GetParam().host));
    EXPECT_EQ(client.Count(), static_cast<size_t>(GetParam().client));
}

INSTANTIATE_TEST_SUITE_P(Choices, VersusMenuLan,
                         ::testing::Values(LanCase{"Create", 0, 1, 0}, LanCase{"Join", 1, 0, 1},
                                           LanCase{"Close", 2, 0, 0}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(ConnectionDialogs, TheLanChoiceOpensOnceHoweverOftenItIsPressed) {
    VersusMenuScreen& screen = MakeMenu();
    utility::EventRecorder<> host(screen.OnMultiplayerHostRequest);
    screen.VersusMenuItemClick(VersusMenuScreen::MultiplayerItem);
    // Finds the dialog already open and must neither open another nor subscribe to it again. A
    // second subscription would raise the host request twice, which the count of 1 below rules
    // out.
    screen.VersusMenuItemClick(VersusMenuScreen::MultiplayerItem);
    EXPECT_EQ(menu.OpenDialogs("OnlineModePopup"), 1);
    Popups().GetPopup<OnlineModePopup>()->CreateGameButtonAction();
    EXPECT_EQ(host.Count(), 1u);

    // Long enough for the closing dialog to be removed, so that the next press makes a new one
    // instead of finding the old.
    engine().RunFor(0.6, Frame);
    screen.VersusMenuItemClick(VersusMenuScreen::MultiplayerItem);  // after it closed: a new one
    EXPECT_EQ(menu.OpenDialogs("OnlineModePopup"), 1);
}

TEST_F(ConnectionDialogs, ADialogThatOutlivesTheMenuCallsNobody) {
    VersusMenuScreen& screen = MakeMenu();
    screen.VersusMenuItemClick(VersusMenuScreen::MultiplayerItem);
    OnlineModePopup* dialog = Popups().GetPopup<OnlineModePopup>();
    ASSERT_NE(dialog, nullptr);
    // The menu listens to the dialog it opened. Once destroyed it must no longer be called, though
    // the dialog itself lives on in the popup manager. The step completes the destruction before
    // the choice is made.
    engine().Destroy(&screen.gameObject());
    engine().Step(Frame);
    utility::EventRecorder<> created(dialog->OnCreateGameRequest);
    dialog->CreateGameButtonAction();
    // The dialog still raises its own event, so the choice was really carried out with the menu
    // gone.
    EXPECT_EQ(created.Count(), 1u);
}

TEST_F(ConnectionDialogs, RetryClosesTheNoInternetDialogOnlyOnceTheNetworkIsBack) {
    InternetCheckPopup* dialog = Popups().ShowPopup<InternetCheckPopup>();
    ASSERT_NE(dialog, nullptr);
    // The hub starts without a network, so this first attempt has to leave the dialog open.
    dialog->RetryButtonAction();
    EXPECT_FALSE(dialog->IsClosing()) << "still offline";
    // The dialog reads the reachability when retry is pressed; changing it here doesn't close the
    // dialog by itself.
    engine().application().internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    dialog->RetryButtonAction();
    EXPECT_TRUE(dialog->IsClosing());
}

TEST_F(ConnectionDialogs, ThePlayerCanCloseTheNoInternetDialogWhileOffline) {
    InternetCheckPopup* dialog = Popups().ShowPopup<InternetCheckPopup>();
    ASSERT_NE(dialog, nullptr);
    // Unlike retry, the close button doesn't depend on the network.
    PressClose(*dialog);
    engine().RunFor(0.6, Frame);
    EXPECT_FALSE(Popups().HasPopup<InternetCheckPopup>());
}

struct IdentityCase {
    const char* name;
    bool local;
};

class IdentityChoices : public ConnectionDialogs, public ::testing::WithParamInterface<IdentityCase> {};

TEST_P(IdentityChoices, CloseTheDialogThenRaiseTheirOneEvent) {
    IdentityModePopup* dialog = Popups().ShowPopup<IdentityModePopup>();
    ASSERT_NE(dialog, nullptr);
    // One list for three events checks order and count together: Local has to give exactly
    // "close", "local". A repeated event or one from the other choice would add a third entry, and
    // a request raised before the close would swap the two.
    std::vector<std::string> order;
    auto closed = dialog->OnPopupClose.Subscribe([&] { order.push_back("close"); });
    auto local = dialog->OnLocalModeRequest.Subscribe([&] { order.push_back("local"); });
    auto cloud = dialog->OnCloudModeRequest.Subscribe([&] { order.push_back("cloud"); });
    if (GetParam().local)
        dialog->LocalModeButtonAction();
    else
        dialog->CloudModeButtonAction();
    EXPECT_EQ(order, (std::vector<std::string>{"close", GetParam().local ? "local" : "cloud"}));
}

INSTANTIATE_TEST_SUITE_P(Choices, IdentityChoices,
                         ::testing::Values(IdentityCase{"Local", true}, IdentityCase{"Cloud", false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
