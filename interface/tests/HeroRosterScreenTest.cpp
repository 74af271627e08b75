/*
 * Drives the pick, train and collection screens through one fixture that builds a menu, registers
 * object templates and makes each screen by hand. Data flows from the player record and the
 * catalogue into the tiles when a screen is shown. A press then travels over the static
 * CharacterButton event to the screens that listen, which fill in name, picture, buttons and
 * preview model. Where a hero's definition is not loaded yet, the preview depends on an answer
 * that the test releases through the hub, so the order of showing, tapping and answering matters.
 * Unlocks and definitions are set before the step that reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "core/catalog/CharacterDefinition.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/model/PersistentData.h"
#include "interface/screens/CharacterPickScreen.h"
#include "interface/screens/CharacterTrainScreen.h"
#include "interface/screens/CollectionScreen.h"
#include "interface/tests/MenuTestHub.h"
#include "interface/widgets/CharacterButton.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/SkinnedMeshRenderer.h"
#include "platform/engine/ui/Text.h"
#include "utility/EventRecorder.h"

using engine::GameObject;
using interface::CharacterButton;
using interface::CharacterPickScreen;
using interface::CharacterTrainScreen;
using interface::CollectionScreen;
using interface::HeroRosterScreen;
using menutest::Frame;

namespace {

constexpr const char* TileTemplate = "TestHeroTile";
// MarkLoaded puts this key into a definition, so a hero marked that way previews with the four
// materials registered in the constructor.
constexpr const char* ModelTemplate = "Characters/TestModel";

// The roster screens over a catalogue of heroes 5, 1, 3, 2 and 4 in that set order, a tile
// template, a preview holder and a hero model with a skinned mesh of four materials.
class Roster : public ::testing::Test {
protected:
    // Both templates are registered before any screen exists, since showing a screen creates tiles
    // from the first and a preview creates its model from the second. Make hands no holder to the
    // screens, so the tag set here is what links them to it.
    Roster() {
        engine::TemplateRegistry::Register(TileTemplate, [](GameObject& root) {
            auto& tile = root.AddComponent<CharacterButton>();
            tile.characterImage = &root.AddChild("Portrait").AddComponent<engine::Image>();
        });
        // The material names cover each shader choice: no keyword, metal, opacity, and both
        // together in another case. The last one shows that matching ignores case and that opacity
        // wins over metal.
        engine::TemplateRegistry::Register(ModelTemplate, [](GameObject& root) {
            auto& renderer = root.AddChild("Body").AddComponent<engine::SkinnedMeshRenderer>();
            for (const char* name : {"Skin", "Metal_Arm", "Hair_Opacity", "METALopacity"})
                renderer.materials.emplace_back(name, "Standard");
        });
        // Starts each test with no hero unlocked, so that its own unlock calls alone decide which
        // tiles appear and which are coloured.
        Record().unlockedCharacters.clear();
        holder = &engine().CreateGameObject("PreviewHolder");
        holder->SetTag(HeroRosterScreen::PreviewHolderTag);
    }
    // The template registry is static and outlives the fixture, so both entries are taken out
    // again before the next test registers them anew.
    ~Roster() override {
        engine::TemplateRegistry::Remove(TileTemplate);
        engine::TemplateRegistry::Remove(ModelTemplate);
    }

    engine::Engine& engine() { return menu.Engine(); }
    core::PersistentData& Record() { return menu.Record(); }
    core::CharacterManager& Catalogue() { return *menu.hub.characters; }
    core::GameCharacter& Hero(int identifier) { return Catalogue().GetCharacter(identifier); }
    // Each hero is unlocked with the value 2, which the collection's profile test later expects to
    // read back as "Level 2".
    void Unlock(std::initializer_list<int> heroes) {
        for (const int hero : heroes) Record().UnlockCharacter(hero, 2);
    }
    // As the start-up download would leave it: the definition names the test model.
    void MarkLoaded(int identifier) {
        // With a definition already in place a tap places the preview at once, so tests that call
        // this have no request to answer. Tests about late answers leave it out.
        auto definition = std::make_shared<core::CharacterDefinition>();
        definition->characterTemplate = engine::ObjectTemplate(ModelTemplate);
        Hero(identifier).SetCharacterDefinition(definition);
    }

    // Builds a screen with every reference it uses already assigned. The root stays inactive
    // during the assembly and is activated last, so the screen does not wake with null fields. The
    // screen types have different members, hence the compile-time branches: the branch not taken
    // is discarded for that type, and a runtime test would not compile.
    template <class Screen>
    Screen& Make(const char* name) {
        GameObject& root = engine().CreateGameObject(name);
        root.SetActive(false);
        root.AddComponent<engine::CanvasGroup>();
        root.AddComponent<engine::Animator>();
        auto& screen = root.AddComponent<Screen>();
        screen.characterSelectionButtonTemplate = TileTemplate;
        screen.characterSelectionButtonHolder = &root.AddChild("Tiles");
        screen.selectedCharacterNameText = &root.AddChild("Name").AddComponent<engine::Text>();
        if constexpr (std::is_same_v<Screen, CollectionScreen>) {
            screen.levelInfoText = &root.AddChild("Level").AddComponent<engine::Text>();
            screen.descriptionInfoText = &root.AddChild("Description").AddComponent<engine::Text>();
            screen.unlockButton = &root.AddChild("Unlock").AddComponent<engine::Button>();
        } else {
            GameObject& selected = root.AddChild("Selected");
            auto& display = selected.AddComponent<CharacterButton>();
            display.characterImage = &selected.AddChild("Portrait").AddComponent<engine::Image>();
            // The large portrait is a display and not a tile. Left responsive, a press on it could
            // raise the same shared event as a tile.
            display.SetResponsive(false);
            screen.selectedCharacterDisplay = &display;
            auto& forward = root.AddChild("Forward").AddComponent<engine::Button>();
            // Pick and train differ here in the name of their forward button alone, so the same
            // button object is stored in whichever field the type has.
            if constexpr (std::is_same_v<Screen, CharacterPickScreen>)
                screen.continueButton = &forward;
            else
                screen.trainButton = &forward;
        }
        root.SetActive(true);
        return screen;
    }
    // The heroes of the live tiles, in sibling order.
    static std::vector<int> TileHeroes(const HeroRosterScreen& screen) {
        std::vector<int> heroes;
        // Tiles of an earlier showing may still hang under the holder while their destruction is
        // pending, so they are skipped. A tile without a hero is listed as -1, which makes it
        // visible in a comparison instead of shortening the list.
        for (const auto& child : screen.characterSelectionButtonHolder->children())
            if (!child->IsBeingDestroyed())
                if (const auto* tile = child->GetComponent<CharacterButton>())
                    heroes.push_back(tile->LinkedCharacter() ? tile->LinkedCharacter()->Identifier() : -1);
        return heroes;
    }
    // One channel is enough to tell the two tints apart: a locked portrait is black with red 0, an
    // unlocked one white with red 1. The order matches TileHeroes, so both lists can be read index
    // by index.
    static std::vector<float> TileRed(const HeroRosterScreen& screen) {
        std::vector<float> red;
        for (const auto& child : screen.characterSelectionButtonHolder->children())
            if (!child->IsBeingDestroyed())
                if (const auto* tile = child->GetComponent<CharacterButton>())
                    red.push_back(tile->CharacterColor().r);
        return red;
    }
    // Raises the static event directly instead of pressing a tile. Every subscribed screen hears
    // it, whether or not it has a tile for that hero, which is what the test with a hidden screen
    // needs.
    static void Tap(core::GameCharacter& hero) { CharacterButton::OnPointerUp().Raise(hero); }
    // The model standing under the preview holder, none when there is none.
    GameObject* PreviewModel() {
        // A replaced or cleared model can remain a child until its destruction is carried out, so
        // the first child not being destroyed counts as the current one.
        for (const auto& child : holder->children())
            if (!child->IsBeingDestroyed()) return child.get();
        return nullptr;
    }
    // Lists the shaders in material order, so they can be compared with the names in the
    // constructor. The list is empty when there is no model or no skinned mesh.
    std::vector<std::string> PreviewShaders() {
        std::vector<std::string> shaders;
        if (GameObject* model = PreviewModel())
            if (auto* renderer = model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true))
                for (const auto& material : renderer->materials) shaders.push_back(material.shader());
        return shaders;
    }

    // The identifiers are scrambled on purpose: a screen that merely kept the catalogue order
    // would fail the grid tests. Being a member, the menu exists before the constructor body uses
    // its engine and record, and it outlives the destructor body.
    menutest::MenuHub menu{{5, 1, 3, 2, 4}, {1}};
    // The engine owns this object. Once a test destroys it the pointer dangles, and PreviewModel
    // must not be called any more.
    GameObject* holder = nullptr;
};

// Lets a runtime test parameter choose between screen types, which Make takes as a template
// argument.
enum class Member { Pick, Train, Collection };

struct GridCase {
    const char* name;
    Member member;
    // Given in an order that is neither ascending nor the catalogue's, so that sorting is really
    // put to the test.
    std::vector<int> unlocked;
    std::vector<int> tiles;
    // An empty list means the tint is not checked, as in the cases for the pick and train screens.
    std::vector<float> portraitRed;  // 1 white, 0 black
};

class RosterGrids : public Roster, public ::testing::WithParamInterface<GridCase> {};

// For the first pick case, heroes 4, 1 and 5 are unlocked. The catalogue order would give 5, 1, 4
// and the unlock order 4, 1, 5, but the tiles must read 1, 4, 5.
TEST_P(RosterGrids, ListTheirHeroesInAscendingIdentifierOrder) {
    for (const int hero : GetParam().unlocked) Record().UnlockCharacter(hero, 1);
    // The checks below need just the common base, so one pointer serves all three screen types
    // after the switch.
    HeroRosterScreen* screen = nullptr;
    switch (GetParam().member) {
        case Member::Pick:
            screen = &Make<CharacterPickScreen>("Pick");
            break;
        case Member::Train:
            screen = &Make<CharacterTrainScreen>("Train");
            break;
        case Member::Collection:
            screen = &Make<CollectionScreen>("Collection");
            break;
    }
    screen->Show();
    EXPECT_EQ(TileHeroes(*screen), GetParam().tiles);
    if (!GetParam().portraitRed.empty()) {
        EXPECT_EQ(TileRed(*screen), GetParam().portraitRed);
    }

    screen->Show();  // a second showing rebuilds, leaving no tile of the first behind
    // Gives pending destruction of the first set of tiles a frame to finish, so the second check
    // also covers what remains afterwards.
    engine().Step(Frame);
    EXPECT_EQ(TileHeroes(*screen), GetParam().tiles);
}

// The collection case lists all five heroes although just 2 and 5 are unlocked, so red is 1 at the
// second and fifth place and 0 elsewhere. With nothing unlocked the pick grid must be empty. The
// names become part of the test names, so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Members, RosterGrids,
    ::testing::Values(GridCase{"PickShowsUnlockedOnly", Member::Pick, {4, 1, 5}, {1, 4, 5}, {}},
                      GridCase{"TrainShowsUnlockedOnly", Member::Train, {3, 2}, {2, 3}, {}},
                      GridCase{"PickWithNothingUnlocked", Member::Pick, {}, {}, {}},
                      GridCase{"CollectionShowsEveryHeroLockedInBlack",
                               Member::Collection,
                               {2, 5},
                               {1, 2, 3, 4, 5},
                               {0, 1, 0, 0, 1}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Guards the rebuilding of tiles on every showing. Had the collection kept its first tiles, hero
// 3, which is third in ascending order, would still be black after the unlock.
TEST_F(Roster, AHeroUnlockedWhileTheCollectionIsHiddenShowsInColourNextTime) {
    CollectionScreen& screen = Make<CollectionScreen>("Collection");
    screen.Show();
    EXPECT_EQ(TileRed(screen), (std::vector<float>{0, 0, 0, 0, 0}));
    screen.Hide();
    Unlock({3});
    screen.Show();
    engine().Step(Frame);
    EXPECT_EQ(TileRed(screen), (std::vector<float>{0, 0, 1, 0, 0}));
}

TEST_F(Roster, PickContinuesOnlyWithAHeroAndRaisesThatHero) {
    Unlock({1, 3});
    CharacterPickScreen& screen = Make<CharacterPickScreen>("Pick");
    utility::EventRecorder<std::int32_t> continued(screen.OnContinueButtonPress);
    screen.Show();
    EXPECT_EQ(screen.selectedCharacterNameText->text(), "Pick a hero");
    EXPECT_FALSE(screen.continueButton->interactable());
    // Calls the action directly, past the disabled button, so it is the action's own check for a
    // selected hero that is tested here.
    screen.ContinueButtonAction();
    EXPECT_EQ(continued.Count(), 0u) << "continue without a hero does nothing";

    Tap(Hero(3));
    EXPECT_EQ(screen.selectedCharacterNameText->text(), "Hero 3");
    EXPECT_EQ(screen.selectedCharacterDisplay->LinkedCharacter(), &Hero(3));
    EXPECT_EQ(screen.selectedCharacterDisplay->CharacterSprite()->name, "Portraits/Hero3");
    EXPECT_TRUE(screen.continueButton->interactable());
    screen.ContinueButtonAction();
    ASSERT_EQ(continued.Count(), 1u);
    // The event carries the hero's identifier and not a position: hero 3 is the second tile here,
    // yet 3 is expected.
    EXPECT_EQ(std::get<0>(continued.Last()), 3);
}

// Showing the pick must reset the selection. Otherwise the player could continue at once with the
// hero tapped on the previous visit.
TEST_F(Roster, ShowingThePickAgainForgetsTheLastHero) {
    Unlock({1});
    CharacterPickScreen& screen = Make<CharacterPickScreen>("Pick");
    screen.Show();
    Tap(Hero(1));
    screen.Hide();
    screen.Show();
    EXPECT_EQ(screen.selectedCharacterDisplay->LinkedCharacter(), nullptr);
    // With no hero linked the portrait is made fully transparent, so no stale or blank picture
    // remains visible.
    EXPECT_EQ(screen.selectedCharacterDisplay->CharacterColor().a, 0.0f);
    EXPECT_FALSE(screen.continueButton->interactable());
}

TEST_F(Roster, TrainSendsOnlyASelectedHero) {
    Unlock({2});
    CharacterTrainScreen& screen = Make<CharacterTrainScreen>("Train");
    utility::EventRecorder<std::int32_t> trained(screen.OnTrainButtonPress);
    screen.Show();
    // Same guard as on the pick screen: the action is called before a hero is tapped and must
    // raise nothing.
    screen.TrainButtonAction();
    EXPECT_EQ(trained.Count(), 0u);
    Tap(Hero(2));
    screen.TrainButtonAction();
    ASSERT_EQ(trained.Count(), 1u);
    EXPECT_EQ(std::get<0>(trained.Last()), 2);
}

// Both screens exist at the same time and share one static press event. The collection was shown
// and then hidden, so this checks that hiding ends its listening while the pick, still shown,
// reacts to the same tap.
TEST_F(Roster, TilesPressedWhileAScreenIsHiddenAreIgnored) {
    Unlock({1, 2});
    CharacterPickScreen& pick = Make<CharacterPickScreen>("Pick");
    CollectionScreen& collection = Make<CollectionScreen>("Collection");
    pick.Show();
    collection.Show();
    collection.Hide();
    Tap(Hero(2));
    EXPECT_EQ(pick.selectedCharacterDisplay->LinkedCharacter(), &Hero(2));
    // The value -1 stands for no selection, so an unchanged -1 proves the tap did not reach the
    // hidden screen.
    EXPECT_EQ(collection.selectedCharacterIdentifier, -1) << "the hidden collection took the press";
    EXPECT_EQ(collection.selectedCharacterNameText->text(), "Pick a hero");
}

// The expected shaders follow the material order: Skin gets the toon shader, Metal_Arm the
// specular one, and Hair_Opacity and METALopacity both get the additive one.
TEST_F(Roster, ThePreviewSetsTheToonShadersByMaterialName) {
    Unlock({1});
    MarkLoaded(1);
    CharacterPickScreen& screen = Make<CharacterPickScreen>("Pick");
    screen.Show();
    Tap(Hero(1));
    ASSERT_NE(PreviewModel(), nullptr);
    EXPECT_EQ(screen.characterModel.Get(), PreviewModel());
    EXPECT_EQ(PreviewShaders(),
              (std::vector<std::string>{HeroRosterScreen::ToonShader, HeroRosterScreen::ToonSpecularShader,
                                        HeroRosterScreen::AdditiveParticleShader,
                                        HeroRosterScreen::AdditiveParticleShader}));

    screen.BackButtonAction();
    engine().Step(Frame);
    EXPECT_EQ(PreviewModel(), nullptr) << "back clears the preview";
}

// Hero 4 has a definition but is not unlocked, so the model can be placed and only its look
// changes. All four materials must get the plain shader in opaque black, whatever their names, so
// the rules by name do not apply to a locked hero.
TEST_F(Roster, ALockedHeroPreviewsAsABlackSilhouette) {
    MarkLoaded(4);
    CollectionScreen& screen = Make<CollectionScreen>("Collection");
    screen.Show();
    Tap(Hero(4));
    ASSERT_NE(PreviewModel(), nullptr);
    auto* renderer = PreviewModel()->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    ASSERT_NE(renderer, nullptr);
    for (const auto& material : renderer->materials) {
        EXPECT_EQ(material.shader(), HeroRosterScreen::PlainColorShader) << material.name();
        EXPECT_EQ(material.GetColor(HeroRosterScreen::PlainColorProperty), (engine::Color{0, 0, 0, 1}));
    }
}

// Neither hero has a definition, so each tap leaves a request open. The first answer arrives after
// the selection has moved to hero 2 and must not place hero 1's model; the second matches the
// selection and must place one.
TEST_F(Roster, ALateDefinitionOfAHeroNoLongerSelectedIsDropped) {
    Unlock({1, 2});
    CharacterPickScreen& screen = Make<CharacterPickScreen>("Pick");
    screen.Show();
    Tap(Hero(1));
    const int firstRequest = menu.hub.HeroRequest(1);
    Tap(Hero(2));
    const int secondRequest = menu.hub.HeroRequest(2);
    // Stops the test before a negative index, meaning that no request was found, is passed to
    // Answer.
    ASSERT_GE(firstRequest, 0);
    ASSERT_GE(secondRequest, 0);

    menu.hub.Answer(firstRequest);
    EXPECT_EQ(PreviewModel(), nullptr) << "hero 1 is no longer selected";
    menu.hub.Answer(secondRequest);
    EXPECT_NE(PreviewModel(), nullptr);
}

struct LeftCase {
    const char* name;
    // True leaves through Hide, false through the continue action.
    bool hide;
};

class RosterPreviewAfterLeaving : public Roster, public ::testing::WithParamInterface<LeftCase> {};

// The request is still open when the pick is left, and the hero stays the last one tapped.
// Comparing the answer with the selection is therefore not enough: leaving must itself stop the
// preview. The tap also has to come first because continuing without a hero does nothing.
TEST_P(RosterPreviewAfterLeaving, APickLeftBeforeTheDefinitionArrivesPlacesNoPreview) {
    Unlock({1});
    CharacterPickScreen& screen = Make<CharacterPickScreen>("Pick");
    screen.Show();
    Tap(Hero(1));
    const int request = menu.hub.HeroRequest(1);
    ASSERT_GE(request, 0);
    if (GetParam().hide)
        screen.Hide();
    else
        screen.ContinueButtonAction();
    menu.hub.Answer(request);
    EXPECT_EQ(PreviewModel(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ways, RosterPreviewAfterLeaving,
                         ::testing::Values(LeftCase{"Hidden", true}, LeftCase{"Continued", false}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The counterpart to the late answers: the hero is still selected when the definition arrives, so
// the model appears during the answer, without a further frame.
TEST_F(Roster, ThePreviewWaitsForTheDefinitionOfTheSelectedHero) {
    Unlock({2});
    CharacterTrainScreen& screen = Make<CharacterTrainScreen>("Train");
    screen.Show();
    Tap(Hero(2));
    EXPECT_EQ(PreviewModel(), nullptr);
    menu.hub.Answer(menu.hub.HeroRequest(2));
    EXPECT_NE(PreviewModel(), nullptr);
}

TEST_F(Roster, WithoutAPreviewHolderTheSelectionStillShows) {
    // Destroyed at once and before the screen is made, so there is no holder to find. The result
    // is then read from the screen's own model reference, since the fixture's pointer is no longer
    // valid.
    engine().DestroyImmediate(holder);
    Unlock({1});
    MarkLoaded(1);
    CharacterPickScreen& screen = Make<CharacterPickScreen>("Pick");
    screen.Show();
    Tap(Hero(1));
    EXPECT_EQ(screen.selectedCharacterNameText->text(), "Hero 1");
    EXPECT_FALSE(screen.characterModel);
}

TEST_F(Roster, TheCollectionShowsALockedHeroAsUnobtainedWithTheUnlockOn) {
    CollectionScreen& screen = Make<CollectionScreen>("Collection");
    utility::EventRecorder<std::int32_t> unlocks(screen.OnUnlockButtonPress);
    screen.Show();
    EXPECT_FALSE(screen.unlockButton->interactable());
    // The action is called although the button is disabled, so its own check for a selection is
    // what keeps the event silent.
    screen.UnlockButtonAction();
    EXPECT_EQ(unlocks.Count(), 0u) << "no hero selected";

    Tap(Hero(5));
    EXPECT_EQ(screen.selectedCharacterIdentifier, 5);
    EXPECT_EQ(screen.selectedCharacterNameText->text(), "Hero 5");
    // A locked hero gets this line in place of level and experience, and an empty description. The
    // unlock button becomes usable exactly in this state.
    EXPECT_EQ(screen.levelInfoText->text(), "Not unlocked yet");
    EXPECT_EQ(screen.descriptionInfoText->text(), "");
    EXPECT_TRUE(screen.unlockButton->interactable());
    screen.UnlockButtonAction();
    ASSERT_EQ(unlocks.Count(), 1u);
    EXPECT_EQ(std::get<0>(unlocks.Last()), 5);
}

TEST_F(Roster, TheCollectionShowsAnUnlockedHerosLevelAndProfile) {
    Unlock({2});
    Record().AddExperiencePoints(2, 40);
    // The profile is looked up by name, so the hero is renamed before its tap to one that has a
    // profile of its own.
    Hero(2).SetName("Sable Tor");
    CollectionScreen& screen = Make<CollectionScreen>("Collection");
    screen.Show();
    Tap(Hero(2));
    EXPECT_FALSE(screen.unlockButton->interactable());
    // The remaining experience comes from the same function the game uses. The test thus fixes the
    // layout of the text without depending on the experience curve.
    EXPECT_EQ(screen.levelInfoText->text(),
              "Level 2\n40 XP · " + core::GameCharacter::ExperienceToNextText(2, 40) + " to next level");
    EXPECT_EQ(screen.descriptionInfoText->text(),
              "A towering wall of armor and patience.\n\n"
              "A stonecutter from the high passes who hits like a falling boulder.");
}

// The lookup is static and needs no screen. A name without an entry must fall back to the generic
// text and not to an empty one.
TEST_F(Roster, AHeroWithoutAProfileOfItsOwnGetsTheGenericOne) {
    EXPECT_EQ(CollectionScreen::ProfileText("Hero 3"),
              "A fearless fighter ready for any challenge.\n\nLittle is known about this fighter's past.");
}

}  // namespace
