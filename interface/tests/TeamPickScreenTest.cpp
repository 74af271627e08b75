/*
 * Drives the team pick screen with taps on heroes and checks the picked team, the tiles, the
 * slots, the model previews and what continue and back raise. The fixture clears the unlocked
 * heroes, registers the tile, slot, model and message templates and can place tagged preview
 * holders in the scene. A test unlocks heroes, marks definitions as loaded where it wants a
 * preview at once, builds and shows the screen, and then taps. Taps travel through the class-wide
 * button event. Where previews are removed or arrive late, the tests step a frame before they look
 * at the holders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/catalog/CharacterDefinition.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/model/PersistentData.h"
#include "core/services/Localization.h"
#include "interface/screens/HeroRosterScreen.h"
#include "interface/screens/TeamPickScreen.h"
#include "interface/tests/MenuTestHub.h"
#include "interface/widgets/CharacterButton.h"
#include "interface/widgets/TeamCharacterDisplay.h"
#include "interface/widgets/TeamPanel.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/SkinnedMeshRenderer.h"
#include "platform/engine/ui/Text.h"
#include "ui/MessageBoxPopup.h"
#include "utility/EventRecorder.h"

using engine::GameObject;
using interface::CharacterButton;
using interface::TeamCharacterDisplay;
using interface::TeamPanel;
using interface::TeamPickScreen;
using menutest::Frame;

namespace {

constexpr const char* TileTemplate = "TestTeamPickTile";
constexpr const char* SlotTemplate = "TestTeamPickSlot";
constexpr const char* ModelTemplate = "Characters/TestTeamModel";

// The screen over a catalogue of heroes 5, 1, 3, 2 and 4 in that set order, with three preview
// holders, a hero model with a skinned mesh of four materials and a message box that shows its
// texts.
class TeamPick : public ::testing::Test {
protected:
    explicit TeamPick(bool withHolders = true) {
        engine::TemplateRegistry::Register(TileTemplate, [](GameObject& root) {
            auto& tile = root.AddComponent<CharacterButton>();
            tile.characterImage = &root.AddChild("Portrait").AddComponent<engine::Image>();
        });
        engine::TemplateRegistry::Register(SlotTemplate, [](GameObject& root) {
            auto& slot = root.AddComponent<TeamCharacterDisplay>();
            slot.characterImage = &root.AddChild("Portrait").AddComponent<engine::Image>();
            GameObject& stars = root.AddChild("Stars");
            slot.starHolder = &stars.transform();
            for (int i = 0; i < 5; ++i) stars.AddChild("Star").AddComponent<engine::Image>();
            slot.obtainedStar = engine::Sprite::Named("On");
            slot.unobtainedStar = engine::Sprite::Named("Off");
        });
        engine::TemplateRegistry::Register(ModelTemplate, [](GameObject& root) {
            auto& renderer = root.AddChild("Body").AddComponent<engine::SkinnedMeshRenderer>();
            // The names probe the shader choice: plain, metal, opacity, and both words at once
            // with different case and no separator.
            for (const char* name : {"Skin", "Metal_Arm", "Hair_Opacity", "METALopacity"})
                renderer.materials.emplace_back(name, "Standard");
        });
        engine::TemplateRegistry::Register("MessageBoxPopup", [](GameObject& root) {
            root.AddComponent<engine::CanvasGroup>();
            auto& message = root.AddComponent<ui::MessageBoxPopup>();
            message.title = &root.AddChild("Title").AddComponent<engine::Text>();
            message.caption = &root.AddChild("Caption").AddComponent<engine::Text>();
            message.buttonLabel = &root.AddChild("Label").AddComponent<engine::Text>();
        });
        // The tile row follows the record's unlocked heroes, so it starts empty and holds just
        // those a test unlocks.
        Record().unlockedCharacters.clear();
        if (withHolders) {
            GameObject& holders = engine().CreateGameObject("Holders");
            // Make hands the screen no reference to the holders; the tag is how it can find them,
            // and leaving the object out gives the case without previews.
            holders.SetTag(TeamPickScreen::HoldersTag);
            for (int i = 0; i < 3; ++i) holder[i] = &holders.AddChild("Holder" + std::to_string(i + 1));
        }
    }
    ~TeamPick() override {
        for (const char* name : {TileTemplate, SlotTemplate, ModelTemplate})
            engine::TemplateRegistry::Remove(name);
    }

    engine::Engine& engine() { return menu.Engine(); }
    core::PersistentData& Record() { return menu.Record(); }
    core::CharacterManager& Catalogue() { return *menu.hub.characters; }
    core::GameCharacter& Hero(int identifier) { return Catalogue().GetCharacter(identifier); }
    void Unlock(std::initializer_list<int> heroes) {
        // Levels come from the identifier: heroes 1, 2 and 3 get levels 1, 2 and 3, hero 4 gets 0
        // and hero 5 gets 1.
        for (const int hero : heroes) Record().UnlockCharacter(hero, hero % 4);
    }
    void MarkLoaded(int identifier) {
        // Gives the hero its definition directly, as if its load had finished, so a pick can show
        // the model without a request to the hub. Heroes left unmarked take the loading path.
        auto definition = std::make_shared<core::CharacterDefinition>();
        definition->characterTemplate = engine::ObjectTemplate(ModelTemplate);
        Hero(identifier).SetCharacterDefinition(definition);
    }

    TeamPickScreen& Make() {
        GameObject& root = engine().CreateGameObject("TeamPick");
        // Activation waits until the tile template, the tile holder and the panel are set, so the
        // screen does not become active with them missing.
        root.SetActive(false);
        root.AddComponent<engine::CanvasGroup>();
        root.AddComponent<engine::Animator>();
        auto& screen = root.AddComponent<TeamPickScreen>();
        screen.characterSelectionButtonTemplate = TileTemplate;
        screen.characterSelectionButtonHolder = &root.AddChild("Tiles");
        auto& panel = root.AddChild("Team").AddComponent<TeamPanel>();
        panel.teamCharacterDisplayTemplate = SlotTemplate;
        screen.teamPanel = &panel;
        root.SetActive(true);
        return screen;
    }
    // Raises the shared event instead of pressing a tile, so a tap can also be sent while the
    // screen is hidden.
    static void Tap(core::GameCharacter& hero) { CharacterButton::OnPointerUp().Raise(hero); }
    void Tap(std::initializer_list<int> heroes) {
        for (const int hero : heroes) Tap(Hero(hero));
    }
    static std::vector<int> Team(const TeamPickScreen& screen) {
        std::vector<int> team;
        for (const core::GameCharacter* hero : screen.SelectedTeam()) team.push_back(hero->Identifier());
        return team;
    }
    static std::vector<int> TileHeroes(const TeamPickScreen& screen) {
        std::vector<int> heroes;
        for (const auto& child : screen.characterSelectionButtonHolder->children())
            if (!child->IsBeingDestroyed())
                if (const auto* tile = child->GetComponent<CharacterButton>())
                    heroes.push_back(tile->LinkedCharacter()->Identifier());
        return heroes;
    }
    static std::vector<int> ToggledTiles(const TeamPickScreen& screen) {
        std::vector<int> heroes;
        // An entry may be empty, so it is tested before use. The result is sorted because the
        // order of the tiles says nothing about the order of the picks; callers compare it with a
        // sorted team.
        for (const auto& tile : screen.characterSelectionButtons)
            if (tile && tile->IsToggled()) heroes.push_back(tile->LinkedCharacter()->Identifier());
        std::sort(heroes.begin(), heroes.end());
        return heroes;
    }
    // The portrait names of the three slots, "" for an empty slot.
    static std::vector<std::string> Slots(const TeamPickScreen& screen) {
        std::vector<std::string> portraits;
        for (int i = 0; i < screen.teamPanel->TeamCharacterDisplayCount(); ++i) {
            const auto sprite = screen.teamPanel->GetCharacterDisplay(i).CharacterSprite();
            portraits.push_back(sprite ? sprite->name : "");
        }
        return portraits;
    }
    // The live model under each holder: its name, or "" for none.
    std::vector<std::string> Previews() {
        std::vector<std::string> models;
        for (GameObject* each : holder) {
            std::string name;
            // Should a holder have several live children, the last one's name is returned, so this
            // tells whether a model stands there but not how many.
            for (const auto& child : each->children())
                if (!child->IsBeingDestroyed()) name = child->name();
            models.push_back(name);
        }
        return models;
    }

    // The heroes are out of order here, so an ascending tile row cannot come from simply following
    // the catalogue. The last list names the message box dialog.
    menutest::MenuHub menu{{5, 1, 3, 2, 4}, {1}, {"MessageBoxPopup"}};
    GameObject* holder[3] = {};
};

TEST_F(TeamPick, ListsTheUnlockedHeroesInAscendingIdentifierOrderWithEmptySlots) {
    // Hero 3 stays locked and must be missing from the row. The unlock order 4, 1, 5, 2 is not
    // ascending either, so the screen has to sort.
    Unlock({4, 1, 5, 2});
    TeamPickScreen& screen = Make();
    screen.Show();
    EXPECT_EQ(TileHeroes(screen), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(Slots(screen), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(screen.teamPanel->GetCharacterDisplay(0).characterImage->color().a, 0.0f);
    EXPECT_FALSE(screen.teamPanel->GetCharacterDisplay(0).IsResponsive());
}

// The taps are sent in the order listed, and team is the pick order expected after the last of
// them.
struct PickCase {
    const char* name;
    std::vector<int> taps;
    std::vector<int> team;
};

class Picking : public TeamPick, public ::testing::WithParamInterface<PickCase> {};

TEST_P(Picking, KeepsTheTeamInPickOrderAndShowsIt) {
    Unlock({1, 2, 3, 4, 5});
    TeamPickScreen& screen = Make();
    screen.Show();
    for (const int hero : GetParam().taps) Tap(Hero(hero));
    EXPECT_EQ(Team(screen), GetParam().team);
    // Sorted because ToggledTiles returns ascending identifiers, while the team stays in pick
    // order.
    std::vector<int> toggled = GetParam().team;
    std::sort(toggled.begin(), toggled.end());
    EXPECT_EQ(ToggledTiles(screen), toggled) << "tiles follow the team";
    std::vector<std::string> slots;
    // Members fill the slots from the first on and the rest stay empty: a team of {5} expects the
    // portrait of hero 5 and then two empty names.
    for (size_t i = 0; i < 3; ++i)
        slots.push_back(i < GetParam().team.size() ? "Portraits/Hero" + std::to_string(GetParam().team[i])
                                                   : "");
    EXPECT_EQ(Slots(screen), slots);
}

// In the gap case 1, 2, 3 loses 2 and becomes 1, 3, and 5 then goes to the end. The refused fourth
// tap leaves the team alone rather than replacing a member.
INSTANTIATE_TEST_SUITE_P(
    Taps, Picking,
    ::testing::Values(PickCase{"ThreeInPickOrder", {4, 1, 3}, {4, 1, 3}},
                      PickCase{"AFourthIsRefused", {4, 1, 3, 5}, {4, 1, 3}},
                      PickCase{"ATapOnAPickedHeroUnpicksIt", {2, 5, 2}, {5}},
                      PickCase{"TheGapClosesAndTheNextPickGoesLast", {1, 2, 3, 2, 5}, {1, 3, 5}},
                      PickCase{"UnpickingEveryoneEmptiesTheTeam", {3, 4, 3, 4}, {}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(TeamPick, SlotsShowEachMembersLevelAsStars) {
    Unlock({1, 2, 3});  // levels 1, 2, 3
    TeamPickScreen& screen = Make();
    screen.Show();
    Tap({3, 1});
    auto earned = [&](int slot) {
        int count = 0;
        for (const auto& star : screen.teamPanel->GetCharacterDisplay(slot).StarImages())
            count += star->sprite()->name == "On";
        return count;
    };
    EXPECT_EQ(earned(0), 3);
    EXPECT_EQ(earned(1), 1);
    EXPECT_EQ(earned(2), 0);
}

TEST_F(TeamPick, ATapWhileTheScreenIsHiddenLeavesTheTeamAlone) {
    Unlock({1, 2, 3});
    TeamPickScreen& screen = Make();
    screen.Show();
    Tap({1});
    screen.Hide();
    // The event is raised although the screen is hidden, so a screen that still acted on it would
    // add hero 2.
    Tap({2});
    EXPECT_EQ(Team(screen), (std::vector<int>{1}));
}

TEST_F(TeamPick, ContinueHandsOverThreeIdentifiersInPickOrderAndClearsThePreviews) {
    Unlock({1, 2, 3, 4});
    // With the definitions in place, the models stand on their holders right after the taps,
    // without a step.
    for (const int hero : {1, 2, 3, 4}) MarkLoaded(hero);
    TeamPickScreen& screen = Make();
    utility::EventRecorder<std::vector<std::int32_t>> continued(screen.OnContinueButtonPress);
    screen.Show();
    Tap({4, 2, 3});
    EXPECT_EQ(Previews(), (std::vector<std::string>{ModelTemplate + std::string("(Clone)"),
                                                    ModelTemplate + std::string("(Clone)"),
                                                    ModelTemplate + std::string("(Clone)")}));
    screen.ContinueButtonAction();
    // Gives the engine a frame to finish removing the models before the holders are read.
    engine().Step(Frame);
    ASSERT_EQ(continued.Count(), 1u);
    EXPECT_EQ(std::get<0>(continued.Last()), (std::vector<std::int32_t>{4, 2, 3}));
    EXPECT_EQ(Previews(), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(menu.OpenDialogs("MessageBoxPopup"), 0);
}

struct ShortTeamCase {
    const char* name;
    const char* language;
    std::vector<int> taps;
    const char* caption;
    const char* button;
};

class ShortTeam : public TeamPick, public ::testing::WithParamInterface<ShortTeamCase> {};

TEST_P(ShortTeam, IsRefusedWithAMessageInThePlayersLanguage) {
    // Set before the screen is made and the message opened, so that its texts are looked up in
    // this language.
    core::Localization::SetCurrentLanguage(GetParam().language);
    Unlock({1, 2, 3});
    TeamPickScreen& screen = Make();
    utility::EventRecorder<std::vector<std::int32_t>> continued(screen.OnContinueButtonPress);
    screen.Show();
    for (const int hero : GetParam().taps) Tap(Hero(hero));
    screen.ContinueButtonAction();
    EXPECT_EQ(continued.Count(), 0u);
    auto* message = ui::PopupManager::Instance()->GetPopup<ui::MessageBoxPopup>();
    ASSERT_NE(message, nullptr);
    // The title is compared with a lookup in the current language, whereas caption and button are
    // compared with literal texts, so a wrong key or translation shows up there.
    EXPECT_EQ(message->TitleText(), core::Localization::GetString("Popup.LeaveOnline.Title"));
    EXPECT_EQ(message->CaptionText(), GetParam().caption);
    EXPECT_EQ(message->ButtonText(), GetParam().button);
    // The taps in these cases are distinct and fewer than three, so the expected team equals the
    // tap list.
    EXPECT_EQ(Team(screen), GetParam().taps) << "the team stays as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ShortTeam,
    ::testing::Values(
        ShortTeamCase{"TwoInSpanish",
                      "es",
                      {1, 2},
                      "Debes seleccionar a tres personajes antes de continuar.",
                      "Entendido"},
        ShortTeamCase{
            "TwoInEnglish", "en", {2, 3}, "You must select three different characters to proceed.", "OK"},
        ShortTeamCase{
            "NoneInEnglish", "en", {}, "You must select three different characters to proceed.", "OK"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(TeamPick, WithNoUnlockedHeroTheRowIsEmptyAndContinueRefuses) {
    // The fixture emptied the record and nothing is unlocked here, so the refusal rests on a team
    // that has no tile to fill it.
    TeamPickScreen& screen = Make();
    utility::EventRecorder<std::vector<std::int32_t>> continued(screen.OnContinueButtonPress);
    screen.Show();
    EXPECT_TRUE(TileHeroes(screen).empty());
    screen.ContinueButtonAction();
    EXPECT_EQ(continued.Count(), 0u);
    EXPECT_EQ(menu.OpenDialogs("MessageBoxPopup"), 1);
}

TEST_F(TeamPick, BackClearsThePreviewsAndRaisesBack) {
    Unlock({1, 2});
    MarkLoaded(1);
    TeamPickScreen& screen = Make();
    utility::EventRecorder<> back(screen.OnBackButtonPress);
    screen.Show();
    Tap({1});
    // Confirms that a model was there; otherwise the empty holders at the end would prove nothing.
    EXPECT_EQ(Previews()[0], ModelTemplate + std::string("(Clone)"));
    screen.BackButtonAction();
    engine().Step(Frame);
    EXPECT_EQ(back.Count(), 1u);
    EXPECT_EQ(Previews(), (std::vector<std::string>{"", "", ""}));
}

TEST_F(TeamPick, PreviewsStandInPickOrderWithTheToonShadersOfTheirMaterials) {
    Unlock({1, 2});
    MarkLoaded(2);
    TeamPickScreen& screen = Make();
    screen.Show();
    // Hero 2 is the first pick and so stands on the first holder: the place follows pick order,
    // not the identifier.
    Tap({2});
    ASSERT_NE(screen.characterModel.Get(), nullptr);
    EXPECT_EQ(&screen.characterModel->transform().parent()->gameObject(), holder[0]);
    std::vector<std::string> shaders;
    for (const auto& material :
         screen.characterModel->GetComponentInChildren<engine::SkinnedMeshRenderer>(true)->materials)
        shaders.push_back(material.shader());
    // Metal selects the specular shader and opacity the additive one, whatever the case of the
    // letters. METALopacity contains both words and gets the additive shader, so opacity wins.
    EXPECT_EQ(shaders, (std::vector<std::string>{"Toon/Mobile", "Toon/Mobile Specular",
                                                 "Mobile/Particles/Additive", "Mobile/Particles/Additive"}));
}

TEST_F(TeamPick, AHeroNotYetLoadedIsAskedForAndStandsOnItsHolderWhenItArrives) {
    Unlock({1, 2});
    MarkLoaded(1);
    TeamPickScreen& screen = Make();
    screen.Show();
    Tap({1, 2});
    // Hero 1 is in place while hero 2 waits: a missing definition leaves its own holder empty and
    // does not hold up the other pick.
    EXPECT_EQ(Previews(), (std::vector<std::string>{ModelTemplate + std::string("(Clone)"), "", ""}));
    const int request = menu.hub.HeroRequest(2);
    ASSERT_GE(request, 0) << "the missing definition is asked for";
    menu.hub.Answer(request);
    engine().Step(Frame);
    EXPECT_EQ(Previews()[0], ModelTemplate + std::string("(Clone)"));
    EXPECT_NE(Previews()[1], "") << "placed when its load event comes";
}

TEST_F(TeamPick, AFailedPreviewLoadIsLoggedAndTheTeamStillContinues) {
    Unlock({1, 2, 3});
    TeamPickScreen& screen = Make();
    utility::EventRecorder<std::vector<std::int32_t>> continued(screen.OnContinueButtonPress);
    screen.Show();
    Tap({1, 2, 3});
    // No hero is marked as loaded, so the picks depend on requests; this one fails and the others
    // are left unanswered.
    const int request = menu.hub.HeroRequest(3);
    ASSERT_GE(request, 0);
    menu.hub.Fail(request, "bundle unreachable");
    EXPECT_TRUE(menu.hub.log.Contains(engine::LogType::Warning, "preview of Hero 3 could not be loaded"));
    EXPECT_EQ(Slots(screen)[2], "Portraits/Hero3");
    // Continue depends on three picks, not on finished previews.
    screen.ContinueButtonAction();
    EXPECT_EQ(continued.Count(), 1u);
}

TEST_F(TeamPick, ComingBackEmptiesTheTeamButLeavesThePreviewsUntilThePicksChange) {
    Unlock({1, 2, 3});
    MarkLoaded(1);
    MarkLoaded(3);
    TeamPickScreen& screen = Make();
    screen.Show();
    Tap({1});
    // Showing the screen again resets the team, slots and tiles but not the models, so a holder
    // can show a hero who is no longer picked until the next tap.
    screen.Hide();
    screen.Show();
    engine().Step(Frame);
    EXPECT_TRUE(Team(screen).empty());
    EXPECT_EQ(Slots(screen), (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(ToggledTiles(screen).empty());
    EXPECT_EQ(Previews()[0], ModelTemplate + std::string("(Clone)"));
    Tap({3});
    engine().Step(Frame);
    // Both heroes use the same model template, so the name cannot tell hero 1's model from hero
    // 3's; the check proves that the first holder alone is occupied.
    EXPECT_EQ(Previews(), (std::vector<std::string>{ModelTemplate + std::string("(Clone)"), "", ""}));
    EXPECT_EQ(Team(screen), (std::vector<int>{3}));
}

// A scene without the holders' object shows the team without previews.
class TeamPickWithoutHolders : public TeamPick {
protected:
    TeamPickWithoutHolders() : TeamPick(false) {}
};

TEST_F(TeamPickWithoutHolders, PicksAndContinuesWithoutPreviewsAndSaysWhy) {
    Unlock({1, 2, 3});
    // The definitions are loaded, so a missing preview can be put down to the missing holders.
    for (const int hero : {1, 2, 3}) MarkLoaded(hero);
    TeamPickScreen& screen = Make();
    utility::EventRecorder<std::vector<std::int32_t>> continued(screen.OnContinueButtonPress);
    screen.Show();
    Tap({1, 2, 3});
    EXPECT_EQ(screen.characterModel.Get(), nullptr);
    EXPECT_TRUE(menu.hub.log.Contains(engine::LogType::Warning, "TeamTransformHolders"));
    screen.ContinueButtonAction();
    ASSERT_EQ(continued.Count(), 1u);
    // Back clears the previews too, so it is called here to see that it runs without holders; a
    // throw or crash would fail the test.
    screen.BackButtonAction();
}

}  // namespace
