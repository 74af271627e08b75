/*
 * Drives the menu's team pick screen through UI paths, as a player would, and checks what it shows
 * and which events it raises. The fixture fills the player record first, then loads the main menu
 * and switches to screen 3, so each test starts on a settled screen with four heroes to choose
 * from. The tests share the sorted hero list, against which the portrait and the handed-over team
 * are compared. Two of them also require a log without errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "content/menu/MenuContent.h"
#include "content/tests/MenuSceneSupport.h"
#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/model/PersistentData.h"
#include "core/services/Localization.h"
#include "interface/screens/TeamPickScreen.h"
#include "interface/widgets/CharacterButton.h"
#include "interface/widgets/TeamPanel.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/ui/UiDriver.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "ui/ScreenManager.h"
#include "utility/EventRecorder.h"

using interface::TeamPickScreen;

namespace {

constexpr float Frame = 1.0f / 60.0f;

// The team pick screen of the shipped "MainMenu" scene, offline, with the catalogue's first four
// heroes unlocked.
class TeamPickScene : public ::testing::Test {
protected:
    TeamPickScene() {
        menuscene::PrepareOffline(engine);
        core::GameManager* hub = core::GameManager::Instance();
        heroes = hub->CharacterManager()->GetAllIdentifiers();
        std::sort(heroes.begin(), heroes.end());
        // After the sort this keeps the four lowest identifiers, so the same heroes come out
        // whatever order the catalogue lists them in. A catalogue with fewer than four would be
        // padded with zeros.
        heroes.resize(4);
        hub->PersistentData().unlockedCharacters.clear();  // a new record brings starting heroes
        for (const std::int32_t hero : heroes) hub->PersistentData().UnlockCharacter(hero, 1);
        menuscene::LoadMainMenu(engine, Frame);
        ui::ScreenManager::Instance()->SwitchToScreen(3);
        Settle();
        screen = ui::ScreenManager::Instance()->GetScreenOfType<TeamPickScreen>();
    }
    ~TeamPickScene() override { engine.Shutdown(); }

    // Runs one second of game time in steps of 1/60 second, about sixty frames, so that a screen
    // switch or a closing popup has time to finish before the next check.
    void Settle() { engine.RunFor(1.0, Frame); }
    std::string Text(const char* path) { return driver.TextOf(path).value_or("<no label>"); }
    // Taps the screen's tile of the hero, as the tile's pointer-up does.
    void TapTile(std::int32_t hero) {
        for (const auto& tile : screen->characterSelectionButtons)
            if (tile && tile->LinkedCharacter()->Identifier() == hero) tile->CallEvent();
    }

    // Declared before the engine: members are built in this order and destroyed in reverse, so the
    // log outlives the engine and exists before it starts.
    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    engine::UiDriver driver{engine};
    std::vector<std::int32_t> heroes;
    TeamPickScreen* screen = nullptr;
};

TEST_F(TeamPickScene, ShowsTheUnlockedHeroesAndThreeEmptySlots) {
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(driver.CurrentScreen()->type, "TeamPickScreen");
    EXPECT_EQ(Text("Canvas/TeamPickScreen/Title"), "Pick your team of three");
    EXPECT_EQ(screen->characterSelectionButtons.size(), 4u);
    ASSERT_EQ(screen->teamPanel->TeamCharacterDisplayCount(), 3);
    EXPECT_EQ(screen->teamPanel->TeamCharacterHealthBarCount(), 0);
    EXPECT_EQ(screen->characterHolders.size(), 3u) << "the scene's preview holders are found";
    // An empty slot keeps its portrait object and makes it fully transparent, hence alpha 0 rather
    // than a missing path.
    EXPECT_EQ(driver.ColorOf("Canvas/TeamPickScreen/Team/TeamCharacterDisplay(Clone)/Portrait")->a, 0.0f);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(TeamPickScene, ContinueRefusesAShortTeamAndHandsOverAFullOneInPickOrder) {
    utility::EventRecorder<std::vector<std::int32_t>> continued(screen->OnContinueButtonPress);
    // The four tiles share this name; the expectations below count on the path reaching the tile
    // of heroes[0].
    ASSERT_TRUE(driver.PointerUp("Canvas/TeamPickScreen/Tiles/CharacterButton(Clone)"));
    ASSERT_TRUE(driver.Press("Canvas/TeamPickScreen/ContinueButton"));
    EXPECT_EQ(continued.Count(), 0u);
    EXPECT_EQ(Text("@MessageBoxPopup/Panel/Caption"),
              "You must select three different characters to proceed.");
    ASSERT_TRUE(driver.Press("@MessageBoxPopup/Panel/Button"));
    Settle();

    // heroes[0] is still picked from the first tap, so these two fill the second and third slots.
    // The team is then 0, 3, 2 by index, where sorted order would give 0, 2, 3; that difference is
    // what proves the pick order.
    TapTile(heroes[3]);
    TapTile(heroes[2]);
    TapTile(heroes[1]);  // a fourth pick is refused
    EXPECT_EQ(driver.SpriteOf("Canvas/TeamPickScreen/Team/TeamCharacterDisplay(Clone)/Portrait"),
              core::GameManager::Instance()->CharacterManager()->GetCharacter(heroes[0]).Portrait().name);
    ASSERT_TRUE(driver.Press("Canvas/TeamPickScreen/ContinueButton"));
    // The recorder has listened since before the refused press, so a total of one covers both
    // presses.
    ASSERT_EQ(continued.Count(), 1u);
    EXPECT_EQ(std::get<0>(continued.Last()), (std::vector<std::int32_t>{heroes[0], heroes[3], heroes[2]}));
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(TeamPickScene, BackIsRaisedForTheMenu) {
    utility::EventRecorder<> back(screen->OnBackButtonPress);
    ASSERT_TRUE(driver.Press("Canvas/TeamPickScreen/BackButton"));
    EXPECT_EQ(back.Count(), 1u);
}

}  // namespace
