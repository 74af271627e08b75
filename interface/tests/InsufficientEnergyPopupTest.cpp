/*
 * Tests the dialog offered when a fight is refused for lack of energy, and its three ways out: the
 * shop, a rewarded video and closing. The shop way needs a screen type registered with the dialog
 * and a navigator that holds such a screen, which the fixture builds on request. The video way
 * only asks for an ad; energy is granted and saved later, when the reward identifier comes back.
 * The registered shop type is static, so each test clears it at the end.
 */
#include <gtest/gtest.h>

#include "framework/ads/AdsManager.h"
#include "interface/dialogs/InsufficientEnergyPopup.h"
#include "interface/tests/DialogTestKit.h"
#include "platform/engine/ui/Animator.h"
#include "ui/BaseScreen.h"
#include "ui/ScreenManager.h"

namespace {

using interface::InsufficientEnergyPopup;

// Two empty types are enough, because the dialog is told which screen is the shop by its type.
class HomeScreen : public ui::BaseScreen {};
class ShopScreen : public ui::BaseScreen {};

class InsufficientEnergy : public dialogtest::DialogScene {
protected:
    InsufficientEnergy() { Record().currentEnergy = 0; }
    // The registration would otherwise carry over to the next test, and the one that expects no
    // shop would depend on the order of execution.
    ~InsufficientEnergy() override { InsufficientEnergyPopup::ForgetShopScreen(); }

    // A menu whose navigator shows its home screen.
    ui::ScreenManager& MakeMenu() {
        engine::GameObject& root = engine.CreateGameObject("Menu");
        auto& screens = root.AddComponent<ui::ScreenManager>();
        // With no transition time a switch is not held up by an animation, so a few frames are
        // enough to see its result.
        screens.transitionTime = 0.0f;
        // The order sets the indices that the tests compare: Home is 0 and Shop is 1.
        for (const char* name : {"Home", "Shop"}) {
            engine::GameObject& object = root.AddChild(name);
            object.AddComponent<engine::Animator>();
            object.AddComponent<engine::CanvasGroup>();
            if (std::string(name) == "Home")
                screens.screens.emplace_back(&object.AddComponent<HomeScreen>());
            else
                screens.screens.emplace_back(&object.AddComponent<ShopScreen>());
        }
        // The first screen shows a frame after the navigator starts.
        for (int i = 0; i < 3; ++i) engine.Step(dialogtest::Frame);
        return screens;
    }
};

TEST_F(InsufficientEnergy, AcceptingLeadsToTheShop) {
    InsufficientEnergyPopup::UseShopScreen<ShopScreen>();
    ui::ScreenManager& screens = MakeMenu();
    ASSERT_EQ(screens.CurrentScreenIndex(), 0);
    ASSERT_TRUE(InsufficientEnergyPopup::ShowForRefusedFight());
    ASSERT_TRUE(Press("@InsufficientEnergyPopup/ShopButton"));
    // Leaves the navigator some frames to carry out the switch before the index is read.
    for (int i = 0; i < 5; ++i) engine.Step(dialogtest::Frame);
    EXPECT_EQ(screens.CurrentScreenIndex(), 1);
    EXPECT_FALSE(IsOpen<InsufficientEnergyPopup>());
}

// No shop type is registered here, so accepting must end in a warning and leave the menu on index
// 0.
TEST_F(InsufficientEnergy, WithoutAShopTheAcceptIsLoggedAndTheMenuStays) {
    ui::ScreenManager& screens = MakeMenu();
    ASSERT_TRUE(InsufficientEnergyPopup::ShowForRefusedFight());
    ASSERT_TRUE(Press("@InsufficientEnergyPopup/ShopButton"));
    engine.Step(dialogtest::Frame);
    EXPECT_EQ(screens.CurrentScreenIndex(), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "shop screen is not in this build"));
}

TEST_F(InsufficientEnergy, ClosingNeitherOpensTheShopNorGrantsEnergy) {
    InsufficientEnergyPopup::UseShopScreen<ShopScreen>();
    ui::ScreenManager& screens = MakeMenu();
    ASSERT_TRUE(InsufficientEnergyPopup::ShowForRefusedFight());
    ASSERT_TRUE(Press("@InsufficientEnergyPopup/CloseButton"));
    // Waits as long as the accepting test does, so a switch that was wrongly requested would have
    // had time to show.
    for (int i = 0; i < 5; ++i) engine.Step(dialogtest::Frame);
    EXPECT_EQ(screens.CurrentScreenIndex(), 0);
    EXPECT_EQ(Record().currentEnergy, 0);
}

TEST_F(InsufficientEnergy, TheVideoButtonAsksForTheEnergyVideoAndCloses) {
    // The dialog reaches the manager through its static instance, so one must exist, with a frame
    // to start, before the button is pressed.
    engine.CreateGameObject("Ads").AddComponent<VorquelEntity::AdsManager>();
    engine.Step(dialogtest::Frame);
    Open<InsufficientEnergyPopup>();
    ASSERT_TRUE(Press("@InsufficientEnergyPopup/VideoButton"));
    EXPECT_EQ(VorquelEntity::AdsManager::Instance()->RewardIdentifier(), "energyFromPopup");
    EXPECT_FALSE(IsOpen<InsufficientEnergyPopup>());
    EXPECT_EQ(Record().currentEnergy, 0) << "only a watched video brings energy";
}

// A foreign identifier must change nothing and save nothing. The dialog's own one matches in any
// letter case, raises the energy from 0 to 2 and causes exactly one save, which already holds the
// new value.
TEST_F(InsufficientEnergy, OnlyItsOwnVideosRewardRechargesTwoUnitsAndSaves) {
    InsufficientEnergyPopup& dialog = Open<InsufficientEnergyPopup>();
    dialog.OnRewardFromVideoReceived("energy");
    EXPECT_EQ(Record().currentEnergy, 0);
    EXPECT_TRUE(saves.empty());
    dialog.OnRewardFromVideoReceived("ENERGYfromPOPUP");
    EXPECT_EQ(Record().currentEnergy, 2);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves.back().currentEnergy, 2);
}

}  // namespace
