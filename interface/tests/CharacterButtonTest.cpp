/*
 * Checks a hero tile on its own: stars, portrait, toggle colours, pulse and the press event. The
 * fixture fills a tile while its object is inactive and then wakes it, as the tile gathers its
 * stars from the finished hierarchy. Colours change inside the call, while the scale changes only
 * when a frame is stepped, so the tests keep the two apart. The press event belongs to the class
 * and not to a tile, so listeners hear presses from different tiles and must let go at the end of
 * their test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/catalog/GameCharacter.h"
#include "interface/widgets/CharacterButton.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Image.h"
#include "testsupport/TestEngine.h"
#include "utility/EventRecorder.h"

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Sprite;
using interface::CharacterButton;

namespace {

// A sixteenth is exact in binary, so the stepped times add up without rounding.
constexpr float Frame = 1.0f / 16.0f;

const Color Dark{0.2f, 0.2f, 0.3f, 1};
const Color Gold{0.9f, 0.7f, 0.2f, 1};
const Color Grey{0.5f, 0.5f, 0.6f, 1};
const Color Bright{1, 0.9f, 0.4f, 1};

// A tile with five stars, as the template makes it, and a hero of the catalogue.
class HeroTile : public ::testing::Test {
protected:
    HeroTile() {
        hero.SetIdentifier(7);
        hero.SetName("Galtra");
        tile = &MakeTile(engine.CreateGameObject("Tile"));
    }

    static CharacterButton& MakeTile(GameObject& root) {
        // The button goes on an inactive object first, as a template fills it before it wakes.
        root.SetActive(false);
        auto& button = root.AddComponent<CharacterButton>();
        button.backgroundImage = &root.AddChild("Background").AddComponent<Image>();
        button.linesImage = &root.AddChild("Lines").AddComponent<Image>();
        button.characterImage = &root.AddChild("Portrait").AddComponent<Image>();
        button.borderImage = &root.AddChild("Border").AddComponent<Image>();
        GameObject& stars = root.AddChild("Stars");
        button.starHolder = &stars.transform();
        for (int i = 0; i < 5; ++i) {
            stars.AddChild("Star" + std::to_string(i + 1)).AddComponent<Image>();
            // The spacer sits between the third and fourth star, so a tile that counted children
            // instead of images would find six stars and take the spacer for the fourth.
            if (i == 2) stars.AddChild("Spacer");  // a child without an image is no star
        }
        button.obtainedStar = Sprite::Named("UI/HeroTile/StarObtained");
        button.unobtainedStar = Sprite::Named("UI/HeroTile/StarUnobtained");
        // Entry 0 is the colour of an untoggled tile and entry 1 that of a toggled one. The lines
        // image has no list of its own and follows the border's colours.
        button.backgroundColors = {Dark, Gold};
        button.borderColors = {Grey, Bright};
        root.SetActive(true);
        return button;
    }

    // at() throws on a bad index, so a tile with too few stars fails the test instead of reading
    // past the list.
    Image& Star(int index) { return *tile->StarImages().at(static_cast<size_t>(index)).Get(); }
    float Scale() const { return tile->gameObject().transform().localScale().x; }
    // The expected scale comes from the engine's clock alone, not from the moment a tile was
    // toggled. It must be read after the step whose result is compared, since the clock moves on
    // with each frame.
    static float Pulse() {
        return CharacterButton::PulseCentre +
               CharacterButton::PulseAmplitude *
                   std::sin(CharacterButton::PulseSpeed * engine::Time::timeSinceLevelLoad());
    }

    testsupport::TestEngine engine;
    core::GameCharacter hero;
    CharacterButton* tile = nullptr;
};

TEST_F(HeroTile, TakesTheImagesOfItsStarHolderChildrenAsItsStars) {
    ASSERT_EQ(tile->StarImages().size(), 5u);
    // Index 3 lies just after the spacer, so the name proves that the spacer was skipped and the
    // sibling order kept.
    EXPECT_EQ(Star(3).gameObject().name(), "Star4");
}

struct LevelCase {
    const char* name;
    int level;
    int earned;
};

class StarsForLevel : public HeroTile, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(StarsForLevel, ShowTheLevelAsEarnedWhiteAndUnearnedGreyStars) {
    tile->SetLevel(GetParam().level);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Stars fill from the left: at level 3, indices 0 to 2 are earned and 3 and 4 are not.
        const bool earned = i < GetParam().earned;
        EXPECT_EQ(Star(i).sprite(), earned ? tile->obtainedStar : tile->unobtainedStar);
        EXPECT_EQ(Star(i).color(),
                  earned ? CharacterButton::ObtainedStarColor : CharacterButton::UnobtainedStarColor);
    }
}

// Levels outside the range are clamped by what can be shown: -1 earns no star, and 7 earns all
// five without running past the last one.
INSTANTIATE_TEST_SUITE_P(Cases, StarsForLevel,
                         ::testing::Values(LevelCase{"Negative", -1, 0}, LevelCase{"Zero", 0, 0},
                                           LevelCase{"Three", 3, 3}, LevelCase{"Five", 5, 5},
                                           LevelCase{"AboveTheStars", 7, 5}),
                         [](const ::testing::TestParamInfo<LevelCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST_F(HeroTile, APortraitWithoutASpriteIsClearAndASpriteMakesItOpaqueKeepingItsColour) {
    tile->SetCharacterColor({0.5f, 0.6f, 0.7f, 1});
    tile->SetCharacterSprite(std::nullopt);
    // Only the alpha drops to 0. The red, green and blue survive, which lets the next sprite bring
    // back the same tint.
    EXPECT_EQ(tile->CharacterColor(), (Color{0.5f, 0.6f, 0.7f, 0}));
    tile->SetCharacterSprite(Sprite::Named("Portraits/Galtra"));
    EXPECT_EQ(tile->CharacterColor(), (Color{0.5f, 0.6f, 0.7f, 1}));
    EXPECT_EQ(tile->CharacterSprite()->name, "Portraits/Galtra");
}

TEST_F(HeroTile, TogglingColoursTheBackgroundLinesAndBorderAtOnce) {
    tile->SetToggled(true);
    EXPECT_EQ(tile->backgroundImage->color(), Gold);
    EXPECT_EQ(tile->linesImage->color(), Bright);
    EXPECT_EQ(tile->borderImage->color(), Bright);
    tile->SetToggled(false);
    EXPECT_EQ(tile->backgroundImage->color(), Dark);
    EXPECT_EQ(tile->linesImage->color(), Grey);
    EXPECT_EQ(tile->borderImage->color(), Grey);
}

TEST_F(HeroTile, SettingTheSameToggleAgainColoursTheTileAgain) {
    tile->SetToggled(true);
    // Painting over the background makes the second call visible: a tile that skipped an unchanged
    // toggle would stay black.
    tile->backgroundImage->SetColor(Color::black());
    tile->SetToggled(true);
    EXPECT_EQ(tile->backgroundImage->color(), Gold);
}

TEST_F(HeroTile, AToggledTilePulsesFromTheNextFrameAndAnUntoggledOneReturnsToItsSize) {
    engine.Step(Frame);
    tile->SetToggled(true);
    // Toggling does not touch the scale by itself; the first pulse comes with the next frame.
    EXPECT_EQ(Scale(), 1.0f);
    for (int frame = 0; frame < 6; ++frame) {
        engine.Step(Frame);
        EXPECT_FLOAT_EQ(Scale(), Pulse()) << frame;
        // The bounds are written as plain numbers because the expected pulse is built from the
        // tile's own constants and would follow a change to them.
        EXPECT_GE(Scale(), 0.98f);
        EXPECT_LE(Scale(), 1.06f);
    }
    tile->SetToggled(false);
    // The last pulsed size stays until the next frame, which sets the scale back to exactly 1.
    EXPECT_NE(Scale(), 1.0f);
    engine.Step(Frame);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(HeroTile, TilesPulseInStepAndAgainAfterTheirScreenComesBack) {
    CharacterButton& other = MakeTile(engine.CreateGameObject("Other"));
    tile->SetToggled(true);
    other.SetToggled(true);
    engine.Step(Frame);
    EXPECT_EQ(Scale(), other.gameObject().transform().localScale().x);
    // The tile misses one frame while inactive. Its scale must still match the clock afterwards,
    // which a tile keeping its own pulse time would fail.
    tile->gameObject().SetActive(false);
    engine.Step(Frame);
    tile->gameObject().SetActive(true);
    engine.Step(Frame);
    EXPECT_FLOAT_EQ(Scale(), Pulse());
}

TEST_F(HeroTile, APressRaisesTheClassWideEventWithTheTilesHero) {
    // The event is shared by the class, so the recorder names no tile; the hero passed along tells
    // which one was pressed.
    utility::EventRecorder<core::GameCharacter&> presses(CharacterButton::OnPointerUp());
    tile->SetLinkedCharacter(&hero);
    tile->CallEvent();
    ASSERT_EQ(presses.Count(), 1u);
    EXPECT_EQ(std::get<0>(presses.Last()).Identifier(), 7);
}

TEST_F(HeroTile, AnUnresponsiveTileRaisesNothing) {
    utility::EventRecorder<core::GameCharacter&> presses(CharacterButton::OnPointerUp());
    tile->SetLinkedCharacter(&hero);
    // The hero is linked first, so the silence can only come from the tile being unresponsive.
    tile->SetResponsive(false);
    tile->CallEvent();
    EXPECT_EQ(presses.Count(), 0u);
}

TEST_F(HeroTile, ATileWithoutAHeroRaisesNothing) {
    int presses = 0;
    const utility::Connection listening =
        CharacterButton::OnPointerUp().Subscribe([&](core::GameCharacter&) { ++presses; });
    tile->CallEvent();
    EXPECT_EQ(presses, 0);
}

TEST(HeroTileEvent, OutlivesEveryTile) {
    int presses = 0;
    core::GameCharacter hero;
    testsupport::TestEngine engine;
    // The callback refers to the local counter, and the event lives on after the test. The counter
    // is declared before the connection so that it outlasts it.
    const utility::Connection listening =
        CharacterButton::OnPointerUp().Subscribe([&](core::GameCharacter&) { ++presses; });
    {
        auto& tile = engine.Spawn<CharacterButton>();
        tile.SetLinkedCharacter(&hero);
        tile.CallEvent();
        // The first tile is destroyed and a frame run before the second one exists, so its press
        // needs the subscription to have survived.
        engine.Destroy(&tile.gameObject());
        engine.Step(Frame);
    }
    auto& later = engine.Spawn<CharacterButton>();
    later.SetLinkedCharacter(&hero);
    later.CallEvent();
    // One press from each tile, both through the single subscription made before either existed.
    EXPECT_EQ(presses, 2);
}

}  // namespace
