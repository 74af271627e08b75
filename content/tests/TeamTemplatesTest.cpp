/*
 * Builds the team panel from its template, without a menu scene, and checks its layout, the
 * presses on its slots and bars, and the bar's label. The fixture registers the content before it
 * instantiates the template, then has the panel create its controls. Slot and bar presses are read
 * from events of the widget classes, not of single widgets, so a test sets up its listener before
 * it presses.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/Scenes.h"
#include "core/catalog/GameCharacter.h"
#include "core/services/Localization.h"
#include "interface/widgets/TeamCharacterDisplay.h"
#include "interface/widgets/TeamCharacterHealthBar.h"
#include "interface/widgets/TeamPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/UiDriver.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "utility/EventRecorder.h"

using interface::TeamCharacterDisplay;
using interface::TeamCharacterHealthBar;
using interface::TeamPanel;

namespace {

// The shipped team panel under a menu object, its controls made with bars.
class TeamTemplates : public ::testing::Test {
protected:
    TeamTemplates() {
        content::RegisterAll();
        core::Localization::Initialize();
        // The language is fixed to English because a later test compares a label with its English
        // words.
        core::Localization::SetCurrentLanguage("en");
        engine::GameObject& menu = engine.CreateGameObject("Menu");
        engine::GameObject* made = engine.Instantiate(TeamPanel::TemplateName, &menu);
        made->SetName("Team");
        panel = made->GetComponent<TeamPanel>();
        // The argument asks for a health bar beside each slot; the layout test relies on it.
        panel->CreateControls(true);
        hero.SetIdentifier(6);
    }
    ~TeamTemplates() override { engine.Shutdown(); }

    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    engine::UiDriver driver{engine};
    TeamPanel* panel = nullptr;
    core::GameCharacter hero;
};

TEST_F(TeamTemplates, ThePanelLaysOutThreeSlotsEachFollowedByItsBar) {
    std::string names;
    // Joins the child names in sibling order, so one comparison checks the number of controls,
    // their kinds and the way slots and bars alternate.
    for (const auto& child : panel->gameObject().children()) names += child->name() + ";";
    EXPECT_EQ(names,
              "TeamCharacterDisplay(Clone);TeamCharacterHealthBar(Clone);TeamCharacterDisplay(Clone);"
              "TeamCharacterHealthBar(Clone);TeamCharacterDisplay(Clone);TeamCharacterHealthBar(Clone);");
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(TeamTemplates, ASlotIsPressableByPathOnceResponsive) {
    int presses = 0;
    const utility::Connection listening =
        TeamCharacterDisplay::OnPress().Subscribe([&](TeamCharacterDisplay&) { ++presses; });
    panel->GetCharacterDisplay(0).SetLinkedCharacter(&hero);
    // The press itself succeeds while the controls are not responsive; only the class event is
    // held back. That is why the result of the press and the counter are checked apart.
    ASSERT_TRUE(driver.Press("Menu/Team/TeamCharacterDisplay(Clone)"));
    EXPECT_EQ(presses, 0);
    panel->SetControlsResponsive(true);
    ASSERT_TRUE(driver.Press("Menu/Team/TeamCharacterDisplay(Clone)"));
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(*driver.IsActive("Menu/Team/TeamCharacterDisplay(Clone)/Arrow")) << "not selected";
}

TEST_F(TeamTemplates, ABarIsPressableByPathAndLabelledInThePlayersLanguage) {
    utility::EventRecorder<std::int32_t> presses(TeamCharacterHealthBar::OnPress());
    TeamCharacterHealthBar& bar = panel->GetCharacterHealthBar(0);
    bar.SetReferencedCharacterIdentifier(6);
    // With 0.3 of the life left the label offers healing; the ratio of 0 further down turns the
    // offer into reviving.
    bar.SetFillRatio(0.3f);
    EXPECT_EQ(driver.TextOf("Menu/Team/TeamCharacterHealthBar(Clone)/Label"), "Tap to heal");
    ASSERT_TRUE(driver.Press("Menu/Team/TeamCharacterHealthBar(Clone)"));
    ASSERT_EQ(presses.Count(), 1u);
    EXPECT_EQ(std::get<0>(presses.Last()), 6);
    core::Localization::SetCurrentLanguage("es");
    // The ratio is set after the language switch, so the label is written anew and one check
    // covers both the Spanish text and the change from heal to revive.
    bar.SetFillRatio(0);
    EXPECT_EQ(driver.TextOf("Menu/Team/TeamCharacterHealthBar(Clone)/Label"), "Toca para reanimar");
}

}  // namespace
