/*
 * Checks the team widgets from the outside: a panel that creates slots and health bars from named
 * templates, and the state those controls show. The fixture registers the templates and reaches
 * the controls by index, so a test has to call CreateControls before it touches a slot or bar.
 * Some tests then set one control directly, while others hand a whole team to ShowTeam and read
 * back what the slots and bars took from the record and the catalogue. Presses arrive through
 * class-wide events, which the tests record. Removed controls and the pulse animation are checked
 * after an engine step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/model/GameTeam.h"
#include "core/model/PersistentData.h"
#include "interface/tests/MenuTestHub.h"
#include "interface/widgets/TeamCharacterDisplay.h"
#include "interface/widgets/TeamCharacterHealthBar.h"
#include "interface/widgets/TeamPanel.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"
#include "utility/EventRecorder.h"
#include "utility/Exceptions.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Sprite;
using interface::TeamCharacterDisplay;
using interface::TeamCharacterHealthBar;
using interface::TeamPanel;
using menutest::Frame;

namespace {

constexpr const char* SlotTemplate = "TestTeamSlot";
constexpr const char* BarTemplate = "TestTeamBar";
const Color Dark{0.2f, 0.2f, 0.3f, 1};
const Color Gold{0.9f, 0.7f, 0.2f, 1};
const Color Grey{0.5f, 0.5f, 0.6f, 1};
const Color Bright{1, 0.9f, 0.4f, 1};
const Color Red{1, 0, 0, 1};
const Color Green{0, 1, 0, 1};

// The slots whose press reached the class-wide event, while it lives.
class SlotPresses {
public:
    SlotPresses()
        : listening(TeamCharacterDisplay::OnPress().Subscribe(
              [this](TeamCharacterDisplay& slot) { pressed.push_back(&slot); })) {}
    std::size_t Count() const { return pressed.size(); }
    TeamCharacterDisplay* Last() const { return pressed.empty() ? nullptr : pressed.back(); }

private:
    std::vector<TeamCharacterDisplay*> pressed;
    // Declared after the vector, so it is destroyed first and the vector still exists for as long
    // as the subscription does.
    utility::Connection listening;
};

// A slot of five stars (and a star holder child that is no star), as a template makes it.
void BuildSlot(GameObject& root) {
    auto& slot = root.AddComponent<TeamCharacterDisplay>();
    slot.backgroundImage = &root.AddChild("Background").AddComponent<Image>();
    slot.linesImage = &root.AddChild("Lines").AddComponent<Image>();
    slot.characterImage = &root.AddChild("Portrait").AddComponent<Image>();
    slot.borderImage = &root.AddChild("Border").AddComponent<Image>();
    GameObject& stars = root.AddChild("Stars");
    slot.starHolder = &stars.transform();
    for (int i = 0; i < 5; ++i) {
        stars.AddChild("Star" + std::to_string(i + 1)).AddComponent<Image>();
        // The spacer has no Image, so a lookup that took each child of the holder for a star would
        // not find the five that the star tests expect.
        if (i == 1) stars.AddChild("Spacer");
    }
    GameObject& arrow = root.AddChild("Arrow");
    slot.arrowRect = &arrow.AddComponent<engine::RectTransform>();
    slot.obtainedStar = Sprite::Named("UI/Team/StarObtained");
    slot.unobtainedStar = Sprite::Named("UI/Team/StarUnobtained");
    // Index 0 is the colour of an untoggled slot and index 1 that of a toggled one; the border
    // pair also colours the lines.
    slot.backgroundColors = {Dark, Gold};
    slot.borderColors = {Grey, Bright};
}

// A bar whose fill goes from red when empty to green when full, its overlay the other way.
void BuildBar(GameObject& root) {
    auto& bar = root.AddComponent<TeamCharacterHealthBar>();
    bar.overlay = &root.AddChild("Overlay").AddComponent<Image>();
    GameObject& fill = root.AddChild("Fill");
    // The fill needs a RectTransform of its own, because the bar shows its ratio through the
    // anchors of that rectangle.
    fill.AddComponent<engine::RectTransform>();
    bar.fill = &fill.AddComponent<Image>();
    bar.text = &root.AddChild("Label").AddComponent<engine::Text>();
    // Each gradient takes colour keys and then alpha keys; alpha is 1 at both ends, so only the
    // colour changes with the ratio. A bar that swapped the two gradients would show wrong colours
    // at every ratio except one half, where both mix to the same colour.
    bar.fillColorOverRange.SetKeys({{Red, 0}, {Green, 1}}, {{1, 0}, {1, 1}});
    bar.overlayColorOverRange.SetKeys({{Green, 0}, {Red, 1}}, {{1, 0}, {1, 1}});
    bar.fullText = "UI.HealthBar.Full";
    bar.curableText = "UI.HealthBar.Curable";
    bar.emptyText = "UI.HealthBar.Empty";
}

// A panel over the menu hub's catalogue of heroes 1 to 5, with the shipped labels in English.
class TeamWidgets : public ::testing::Test {
protected:
    TeamWidgets() {
        // The panel refers to its templates by name, so they are registered before a test body can
        // ask for controls.
        engine::TemplateRegistry::Register(SlotTemplate, BuildSlot);
        engine::TemplateRegistry::Register(BarTemplate, BuildBar);
        GameObject& root = engine().CreateGameObject("Panel");
        root.AddComponent<engine::VerticalLayoutGroup>();
        panel = &root.AddComponent<TeamPanel>();
        panel->teamCharacterDisplayTemplate = SlotTemplate;
        panel->teamCharacterHealthBarTemplate = BarTemplate;
    }
    ~TeamWidgets() override {
        // The registry is reached through static calls and is not part of the fixture, so the
        // entries are taken out by hand.
        engine::TemplateRegistry::Remove(SlotTemplate);
        engine::TemplateRegistry::Remove(BarTemplate);
    }

    engine::Engine& engine() { return menu.Engine(); }
    core::CharacterManager& Catalogue() { return *menu.hub.characters; }
    core::GameCharacter& Hero(int identifier) { return Catalogue().GetCharacter(identifier); }
    TeamCharacterDisplay& Slot(int index) { return panel->GetCharacterDisplay(index); }
    TeamCharacterHealthBar& Bar(int index) { return panel->GetCharacterHealthBar(index); }
    // The live children of the panel by kind, in sibling order.
    std::string ChildKinds() const {
        std::string kinds;
        for (const auto& child : panel->gameObject().children()) {
            // A child can stay in the list after it is marked for destruction; counting it would
            // report controls the panel has already given up.
            if (child->IsBeingDestroyed()) continue;
            if (child->GetComponent<TeamCharacterDisplay>()) kinds += 'S';
            if (child->GetComponent<TeamCharacterHealthBar>()) kinds += 'B';
        }
        return kinds;
    }
    // Healths pair with heroes by position: {4, 2, 5} with {1, 0.4, 0} gives hero 2 a health of
    // 0.4. The members are made before their healths are set.
    static core::GameTeam Team(std::vector<std::int32_t> heroes, std::vector<float> healths) {
        core::GameTeam team;
        team.InitializeMembers(heroes);
        team.SetMemberHealths(healths);
        return team;
    }

    menutest::MenuHub menu{{1, 2, 3, 4, 5}, {1}};
    TeamPanel* panel = nullptr;
};

TEST_F(TeamWidgets, ControlsWithBarsAlternateSlotAndBarAndWithoutThemAreThreeSlots) {
    panel->CreateControls(true);
    EXPECT_EQ(ChildKinds(), "SBSBSB");
    EXPECT_EQ(panel->TeamCharacterDisplayCount(), 3);
    EXPECT_EQ(panel->TeamCharacterHealthBarCount(), 3);
    EXPECT_EQ(panel->GetComponent<engine::VerticalLayoutGroup>()->childAlignment(),
              engine::TextAnchor::MiddleLeft);

    panel->CreateControls(false);
    // The step lets the engine finish destroying the first six controls.
    engine().Step(Frame);
    EXPECT_EQ(ChildKinds(), "SSS") << "the earlier controls are gone";
    EXPECT_EQ(panel->TeamCharacterHealthBarCount(), 0);
    EXPECT_EQ(panel->GetComponent<engine::VerticalLayoutGroup>()->childAlignment(),
              engine::TextAnchor::MiddleCenter);
    EXPECT_THROW(Bar(0), utility::IndexOutOfRangeException);
}

TEST_F(TeamWidgets, AnIndexOutsideTheControlsIsAnErrorOfUse) {
    panel->CreateControls(true);
    EXPECT_NO_THROW(Slot(2));
    EXPECT_THROW(Slot(3), utility::IndexOutOfRangeException);
    EXPECT_THROW(Slot(-1), utility::IndexOutOfRangeException);
    EXPECT_THROW(Bar(3), utility::IndexOutOfRangeException);
}

TEST_F(TeamWidgets, NewSlotsReportNoPressUntilTheyAreMadeResponsive) {
    SlotPresses presses;
    panel->CreateControls(true);
    // The slot is linked so that its silence can come only from not being responsive; the next
    // test covers a slot without a hero.
    Slot(1).SetLinkedCharacter(&Hero(2));
    Slot(1).CallEvent();
    EXPECT_EQ(presses.Count(), 0u);
    panel->SetControlsResponsive(true);
    Slot(1).CallEvent();
    ASSERT_EQ(presses.Count(), 1u);
    EXPECT_EQ(presses.Last(), &Slot(1));
}

TEST_F(TeamWidgets, ASlotThatStandsForNobodyReportsNoPress) {
    SlotPresses presses;
    panel->CreateControls(false);
    panel->SetControlsResponsive(true);
    // Responsive but unlinked, the reverse of the test above, so the missing hero alone must stop
    // the event.
    Slot(0).CallEvent();
    EXPECT_EQ(presses.Count(), 0u);
}

TEST_F(TeamWidgets, ABarReportsItsHeroWhateverTheSlotsState) {
    utility::EventRecorder<std::int32_t> presses(TeamCharacterHealthBar::OnPress());
    panel->CreateControls(true);
    // SetControlsResponsive is not called here: the bar has to report without it, and it sends the
    // identifier, not the control itself.
    Bar(2).SetReferencedCharacterIdentifier(4);
    Bar(2).PressAction();
    ASSERT_EQ(presses.Count(), 1u);
    EXPECT_EQ(std::get<0>(presses.Last()), 4);
}

TEST_F(TeamWidgets, ASlotWithoutAPictureIsClearAndAPictureMakesItOpaqueWhite) {
    panel->CreateControls(false);
    // A visible tint is set first, so both the drop to zero alpha and the return to white must
    // come from the setter.
    Slot(0).characterImage->SetColor({0.3f, 0.4f, 0.5f, 1});
    Slot(0).SetCharacterSprite(std::nullopt);
    EXPECT_EQ(Slot(0).characterImage->color().a, 0.0f);
    Slot(0).SetCharacterSprite(Sprite::Named("Portraits/Hero2"));
    EXPECT_EQ(Slot(0).characterImage->color(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(Slot(0).CharacterSprite()->name, "Portraits/Hero2");
}

struct StarCase {
    const char* name;
    int count;
    int obtained;
};

class SlotStars : public TeamWidgets, public ::testing::WithParamInterface<StarCase> {};

TEST_P(SlotStars, ShowTheCountAsObtainedStarsUpToTheStarsThereAre) {
    panel->CreateControls(false);
    TeamCharacterDisplay& slot = Slot(0);
    ASSERT_EQ(slot.StarImages().size(), 5u);
    slot.SetObtainedStarCount(GetParam().count);
    // Unlit stars are checked too, because the setter has to write both sprites: with a count of
    // 2, stars 0 and 1 are obtained and 2 to 4 are not.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(slot.StarImages()[static_cast<size_t>(i)]->sprite(),
                  i < GetParam().obtained ? slot.obtainedStar : slot.unobtainedStar)
            << "star " << i;
}

INSTANTIATE_TEST_SUITE_P(Counts, SlotStars,
                         ::testing::Values(StarCase{"Zero", 0, 0}, StarCase{"Two", 2, 2},
                                           StarCase{"Five", 5, 5}, StarCase{"SevenOnFiveStars", 7, 5},
                                           StarCase{"Negative", -3, 0}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(TeamWidgets, TogglingShowsTheArrowAndColoursTheSlotAtOnce) {
    panel->CreateControls(false);
    TeamCharacterDisplay& slot = Slot(1);
    EXPECT_FALSE(slot.arrowRect->gameObject().activeSelf()) << "made untoggled";
    // No engine step follows, so arrow and colours have to change inside SetToggled itself.
    slot.SetToggled(true);
    EXPECT_TRUE(slot.arrowRect->gameObject().activeSelf());
    EXPECT_EQ(slot.backgroundImage->color(), Gold);
    EXPECT_EQ(slot.linesImage->color(), Bright);
    EXPECT_EQ(slot.borderImage->color(), Bright);
    slot.SetToggled(false);
    EXPECT_FALSE(slot.arrowRect->gameObject().activeSelf());
    EXPECT_EQ(slot.backgroundImage->color(), Dark);
    EXPECT_EQ(slot.borderImage->color(), Grey);
}

TEST_F(TeamWidgets, AToggledSlotPulsesAndEveryArrowSwingsInStepEvenWhileHidden) {
    panel->CreateControls(false);
    Slot(0).SetToggled(true);
    for (int frame = 0; frame < 8; ++frame) {
        engine().Step(Frame);
        // Read after the step, so that it uses the clock value of the frame just run. Both
        // animations derive from this one phase and not from the time since toggling, which is
        // what keeps the arrows in step.
        const float phase = TeamCharacterDisplay::PulseSpeed * engine::Time::timeSinceLevelLoad();
        SCOPED_TRACE(frame);
        // The scale runs from 0.98 to 1.06 around 1.02, and the swing below from 0 to 16; an
        // untoggled slot stays at exactly 1.
        EXPECT_FLOAT_EQ(Slot(0).gameObject().transform().localScale().x, 1.02f + 0.04f * std::sin(phase));
        EXPECT_EQ(Slot(1).gameObject().transform().localScale().x, 1.0f);
        const float swing = 8.0f + 8.0f * std::sin(phase);
        EXPECT_NEAR(Slot(0).arrowRect->anchoredPosition().x, swing, 1e-4f);
        EXPECT_NEAR(Slot(2).arrowRect->anchoredPosition().x, swing, 1e-4f) << "hidden arrows move too";
        EXPECT_GE(swing, 0.0f);
        EXPECT_LE(swing, 16.0f);
    }
    Slot(0).SetToggled(false);
    // The scale is checked a frame later, when a pulse still running would have moved it off 1.
    engine().Step(Frame);
    EXPECT_EQ(Slot(0).gameObject().transform().localScale().x, 1.0f);
}

// A raw ratio goes in as given, stored is what remains after clamping, and label is the English
// text that the stored ratio selects.
struct HealthCase {
    const char* name;
    float given;
    float stored;
    const char* label;
};

class HealthBars : public TeamWidgets, public ::testing::WithParamInterface<HealthCase> {};

TEST_P(HealthBars, StoreTheClampedRatioAndDrawFillColoursAndLabelFromIt) {
    panel->CreateControls(true);
    TeamCharacterHealthBar& bar = Bar(0);
    bar.SetFillRatio(GetParam().given);
    const float stored = GetParam().stored;
    EXPECT_FLOAT_EQ(bar.FillRatio(), stored);
    const engine::RectTransform& fill = *bar.fill->GetComponent<engine::RectTransform>();
    EXPECT_EQ(fill.anchorMin().x, 0.0f);
    // The fill's right edge covers the range 0.0696 to 1 rather than 0 to 1: a ratio of 0.5 gives
    // 0.0696 + 0.9304 * 0.5 = 0.5348, and 0 still leaves 0.0696 of the width.
    EXPECT_NEAR(fill.anchorMax().x, 0.0696f + (1 - 0.0696f) * stored, 1e-5f);
    EXPECT_EQ(bar.fill->color(), bar.fillColorOverRange.Evaluate(stored));
    EXPECT_EQ(bar.overlay->color(), bar.overlayColorOverRange.Evaluate(stored));
    EXPECT_EQ(bar.text->text(), GetParam().label);
}

// Clamping and labelling are separate: 0.99995 is stored unchanged yet labelled as full, and
// 0.00005 as empty. NaN needs its own case because it compares false with both limits, so plain
// comparisons would let it through; here it has to end as 0.
INSTANTIATE_TEST_SUITE_P(
    Ratios, HealthBars,
    ::testing::Values(HealthCase{"JustBelowOneIsFull", 0.99995f, 0.99995f, "Full health"},
                      HealthCase{"HalfIsCurable", 0.5f, 0.5f, "Tap to heal"},
                      HealthCase{"JustAboveZeroIsEmpty", 0.00005f, 0.00005f, "Tap to revive"},
                      HealthCase{"ZeroKeepsASliverOfFill", 0.0f, 0.0f, "Tap to revive"},
                      HealthCase{"AboveOneIsOne", 1.3f, 1.0f, "Full health"},
                      HealthCase{"BelowZeroIsZero", -0.2f, 0.0f, "Tap to revive"},
                      HealthCase{"NotANumberIsZero", std::numeric_limits<float>::quiet_NaN(), 0.0f,
                                 "Tap to revive"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(TeamWidgets, ANewBarIsDrawnFullBeforeAnyRatioIsSet) {
    panel->CreateControls(true);
    EXPECT_EQ(Bar(1).FillRatio(), 1.0f);
    EXPECT_EQ(Bar(1).text->text(), "Full health");
    EXPECT_EQ(Bar(1).fill->GetComponent<engine::RectTransform>()->anchorMax().x, 1.0f);
    EXPECT_EQ(Bar(1).fill->color(), Green);
}

TEST_F(TeamWidgets, TogglingAHeroTogglesOnlyTheSlotsLinkedToItAndLeavesUnlinkedSlotsOff) {
    panel->CreateControls(false);
    Slot(0).SetLinkedCharacter(&Hero(3));
    Slot(1).SetLinkedCharacter(&Hero(1));
    Slot(2).SetToggled(true);  // stands for nobody
    // Each call sets the state of the whole panel: slot 1 goes on, and slot 2, switched on by
    // hand, goes off because it matches no hero.
    panel->ToggleCharacterDisplay(1);
    EXPECT_FALSE(Slot(0).IsToggled());
    EXPECT_TRUE(Slot(1).IsToggled());
    EXPECT_FALSE(Slot(2).IsToggled());
    panel->ToggleCharacterDisplay(-1);
    EXPECT_FALSE(Slot(1).IsToggled()) << "no fighter toggles nothing";
}

TEST_F(TeamWidgets, AFullTeamShowsEachMembersPortraitLevelAndHealth) {
    // The unlock order 2, 4, 5 differs from the team order 4, 2, 5, so a slot that took its level
    // by position instead of by identifier would show the wrong stars.
    menu.Record().UnlockCharacter(2, 3);
    menu.Record().UnlockCharacter(4, 5);
    menu.Record().UnlockCharacter(5, 0);
    panel->CreateControls(true);
    panel->ShowTeam(Team({4, 2, 5}, {1.0f, 0.4f, 0.0f}));
    const std::vector<int> heroes{4, 2, 5};
    const std::vector<int> levels{5, 3, 0};
    const std::vector<float> healths{1.0f, 0.4f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto index = static_cast<size_t>(i);
        EXPECT_TRUE(Slot(i).gameObject().activeSelf());
        ASSERT_NE(Slot(i).LinkedCharacter(), nullptr);
        EXPECT_EQ(Slot(i).LinkedCharacter()->Identifier(), heroes[index]);
        EXPECT_EQ(Slot(i).CharacterSprite()->name, "Portraits/Hero" + std::to_string(heroes[index]));
        int obtained = 0;
        for (const auto& star : Slot(i).StarImages()) obtained += star->sprite() == Slot(i).obtainedStar;
        EXPECT_EQ(obtained, levels[index]);
        EXPECT_EQ(Bar(i).ReferencedCharacterIdentifier(), heroes[index]);
        EXPECT_FLOAT_EQ(Bar(i).FillRatio(), healths[index]);
    }
}

TEST_F(TeamWidgets, ATeamOfTwoShowsOnlyItsMembersAndTheThirdSlotStandsForNobody) {
    SlotPresses presses;
    panel->CreateControls(true);
    panel->SetControlsResponsive(true);
    // A full team with its third hero toggled comes first, so the smaller team has leftover state
    // to clear: link, toggle, portrait and visibility.
    panel->ShowTeam(Team({1, 2, 3}, {1, 1, 1}));
    panel->ToggleCharacterDisplay(3);
    panel->ShowTeam(Team({1, 2}, {0.5f, 0.0f}));  // a smaller team in the same controls

    EXPECT_TRUE(Slot(1).gameObject().activeSelf());
    EXPECT_FALSE(Slot(2).gameObject().activeSelf());
    EXPECT_FALSE(Bar(2).gameObject().activeSelf());
    EXPECT_EQ(Slot(2).LinkedCharacter(), nullptr);
    EXPECT_FALSE(Slot(2).IsToggled());
    EXPECT_EQ(Slot(2).characterImage->color().a, 0.0f);
    panel->ToggleCharacterDisplay(2);
    EXPECT_TRUE(Slot(1).IsToggled());
    EXPECT_FALSE(Slot(2).IsToggled());
    Slot(2).CallEvent();
    EXPECT_EQ(presses.Count(), 0u);
}

TEST_F(TeamWidgets, AHeroMissingFromTheCatalogueIsLoggedAndShownWithoutAPortrait) {
    panel->CreateControls(true);
    // Hero 99 is outside the catalogue of 1 to 5 and stands before hero 3, so the last slot shows
    // whether one unknown member stops the rest.
    panel->ShowTeam(Team({2, 99, 3}, {1.0f, 0.25f, 1.0f}));
    EXPECT_TRUE(menu.hub.log.Contains(engine::LogType::Error, "Hero 99"));
    EXPECT_TRUE(Slot(1).gameObject().activeSelf());
    EXPECT_EQ(Slot(1).LinkedCharacter(), nullptr);
    EXPECT_EQ(Slot(1).characterImage->color().a, 0.0f);
    EXPECT_EQ(Bar(1).ReferencedCharacterIdentifier(), 99) << "its bar still leads to the member";
    EXPECT_FLOAT_EQ(Bar(1).FillRatio(), 0.25f);
    EXPECT_EQ(Slot(2).LinkedCharacter()->Identifier(), 3) << "the members after it still show";
}

}  // namespace
