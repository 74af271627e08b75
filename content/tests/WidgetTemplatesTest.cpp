/*
 * Instantiates menu widgets from their templates under a bare menu object and checks what they
 * draw, which events they raise and when they can be pressed. The fixture supplies the engine, the
 * content and a screen manager; its helpers make a widget, name it after its template and hand
 * back its component, so the UI paths in the tests start with "Menu/" and that name. The top bar
 * tests write to the player record and then read the labels. The last test also brings up the
 * advertising and storage services to follow a reward from the video to the bar.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "content/Scenes.h"
#include "content/framework/FrameworkRoot.h"
#include "core/GameManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/services/AudioManager.h"
#include "framework/ads/AdsManager.h"
#include "framework/services/StorageManager.h"
#include "framework/services/VorquelUnit.h"
#include "framework/storage/backends/StandaloneEncryptedStorageAdapter.h"
#include "interface/widgets/CharacterButton.h"
#include "interface/widgets/MainMenuBackButton.h"
#include "interface/widgets/UpperBarDecoration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/UiDriver.h"
#include "platform/services/ads/AdsService.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "utility/EventRecorder.h"

using interface::CharacterButton;
using interface::UpperBarDecoration;

namespace {

// A sixteenth of a second has an exact binary value, so adding up frames brings in no rounding
// error.
constexpr float Frame = 1.0f / 16.0f;

// The game's content registered on a fresh engine, with a menu navigator to host the widgets.
class WidgetTemplates : public ::testing::Test {
protected:
    WidgetTemplates() {
        content::RegisterAll();
        menu = &engine.CreateGameObject("Menu");
        screens = &menu->AddComponent<ui::ScreenManager>();
    }
    ~WidgetTemplates() override {
        engine.Shutdown();
        // This is called on the class, not on an object, so it clears state that would otherwise
        // carry a pointer to this test's bar into the next test.
        VorquelEntity::AdsManager::ForgetTopBar();
    }

    core::PersistentData& Record() { return core::GameManager::Instance()->PersistentData(); }
    template <class T>
    T& Make(const char* templateName) {
        // Every widget goes under the current menu object, so a test that replaces the menu must
        // do so before it makes widgets.
        engine::GameObject* made = engine.Instantiate(templateName, menu);
        EXPECT_NE(made, nullptr) << templateName;
        if (made) made->SetName(templateName);  // the paths below name the widget, not its clone
        T* component = made ? made->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << templateName;
        return *component;
    }
    UpperBarDecoration& MakeBar() {
        auto& bar = Make<UpperBarDecoration>(UpperBarDecoration::TemplateName);
        // The bar is instantiated directly, so it has to be entered among the screen manager's
        // decorations by hand.
        screens->decorations.push_back(&bar);
        return bar;
    }

    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    engine::UiDriver driver{engine};
    engine::GameObject* menu = nullptr;
    ui::ScreenManager* screens = nullptr;
};

TEST_F(WidgetTemplates, TheTopBarDrawsTheRecordInItsLabels) {
    UpperBarDecoration& bar = MakeBar();
    Record().currentEnergy = 7;
    Record().secondsToRechargeEnergy = 187;
    Record().gems = 420;
    Record().lifeCapsules = 2;
    Record().plutoniumCapsules = 1;
    // One step of 1.0625 seconds, a little more than a second, so the bar's regular redraw has
    // come due before the labels are read.
    engine.Step(1.0f + Frame);
    EXPECT_EQ(driver.TextOf("Menu/UpperBarDecoration/Energy/Bar/Count"), "7/10");
    // 187 seconds are 3 * 60 + 7, shown as "3:07" with the seconds padded to two digits.
    EXPECT_EQ(driver.TextOf("Menu/UpperBarDecoration/Energy/Time"), "3:07");
    EXPECT_EQ(driver.TextOf("Menu/UpperBarDecoration/Gems/Amount"), "420");
    EXPECT_EQ(driver.TextOf("Menu/UpperBarDecoration/Heals/Amount"), "<size=75%>x</size>2");
    EXPECT_EQ(driver.TextOf("Menu/UpperBarDecoration/Revives/Amount"), "<size=75%>x</size>1");
    const auto anchors = driver.AnchorsOf("Menu/UpperBarDecoration/Energy/Bar/Fill");
    ASSERT_TRUE(anchors.has_value());
    // The fill's right edge is the share of energy: 7 of 10 gives an anchor of 0.7.
    EXPECT_FLOAT_EQ(anchors->second.x, 0.7f);
    EXPECT_EQ(bar.CurrentGems(), 420);
}

// One pressable part of the top bar: the name of the test case, the path below the bar, and the
// index its press must report.
struct ElementCase {
    const char* name;
    const char* path;
    int index;
};

class TopBarElements : public WidgetTemplates, public ::testing::WithParamInterface<ElementCase> {};

TEST_P(TopBarElements, PressRaisesTheElementIndex) {
    UpperBarDecoration& bar = MakeBar();
    utility::EventRecorder<std::int32_t> pressed(bar.OnBarElementButtonPressed);
    ASSERT_TRUE(driver.Press(std::string("Menu/UpperBarDecoration/") + GetParam().path).Ok());
    ASSERT_EQ(pressed.Count(), 1u);
    EXPECT_EQ(std::get<0>(pressed.Last()), GetParam().index);
}

// The last argument names each instance after its case, so a failure reads "Energy" or "Gems"
// instead of a number. These names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, TopBarElements,
                         ::testing::Values(ElementCase{"Energy", "Energy", 0}, ElementCase{"Gems", "Gems", 1},
                                           ElementCase{"Heals", "Heals", 2},
                                           ElementCase{"Revives", "Revives", 3}),
                         [](const ::testing::TestParamInfo<ElementCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST_F(WidgetTemplates, TheTopBarsShopAndSettingsButtonsRaiseTheirEvents) {
    UpperBarDecoration& bar = MakeBar();
    utility::EventRecorder<> shop(bar.OnShopButtonPressed);
    utility::EventRecorder<> settings(bar.OnSettingsButtonPressed);
    ASSERT_TRUE(driver.Press("Menu/UpperBarDecoration/ShopButton").Ok());
    EXPECT_EQ(shop.Count(), 1u);
    // Each button is checked against the other's event as well, so two buttons wired to the same
    // event would be noticed.
    EXPECT_EQ(settings.Count(), 0u);
    ASSERT_TRUE(driver.Press("Menu/UpperBarDecoration/SettingsButton").Ok());
    EXPECT_EQ(settings.Count(), 1u);
    EXPECT_EQ(shop.Count(), 1u);
}

TEST_F(WidgetTemplates, AHeroTilesPointerUpRaisesTheClassEventWithItsHero) {
    core::GameCharacter hero;
    auto& tile = Make<CharacterButton>(CharacterButton::TemplateName);
    tile.SetLinkedCharacter(&hero);
    std::vector<const core::GameCharacter*> pressed;
    utility::Connection listening =
        CharacterButton::OnPointerUp().Subscribe([&](core::GameCharacter& who) { pressed.push_back(&who); });
    ASSERT_TRUE(driver.PointerUp("Menu/CharacterButton").Ok());
    ASSERT_EQ(pressed.size(), 1u);
    // Addresses are compared: the event must pass on the very hero that was linked, not a copy of
    // it.
    EXPECT_EQ(pressed[0], &hero);
}

TEST_F(WidgetTemplates, AHeroTileShowsItsLevelAsFiveStars) {
    auto& tile = Make<CharacterButton>(CharacterButton::TemplateName);
    ASSERT_EQ(tile.StarImages().size(), 5u);
    tile.SetLevel(3);
    // Level 3 lights the first three stars. Star 3 is the last lit one and star 4 the first unlit
    // one, so these two checks pin down the boundary.
    EXPECT_EQ(driver.SpriteOf("Menu/CharacterButton/Stars/Star3"), "UI/StarObtained");
    EXPECT_EQ(driver.SpriteOf("Menu/CharacterButton/Stars/Star4"), "UI/StarUnobtained");
    tile.SetToggled(true);
    // Index 1 of both colour lists belongs to the toggled state.
    EXPECT_EQ(driver.ColorOf("Menu/CharacterButton/Background"), tile.backgroundColors[1]);
    EXPECT_EQ(driver.ColorOf("Menu/CharacterButton/Border"), tile.borderColors[1]);
}

TEST_F(WidgetTemplates, AHeroPictureRaisesNothingWhenTouched) {
    core::GameCharacter hero;
    auto& picture = Make<CharacterButton>(CharacterButton::PictureTemplateName);
    picture.SetLinkedCharacter(&hero);
    utility::EventRecorder<core::GameCharacter&> presses(CharacterButton::OnPointerUp());
    (void)driver.PointerUp("Menu/CharacterPicture");
    // CallEvent skips the pointer handling and goes straight to the tile's own method, so the
    // picture is shown to stay silent on both ways in.
    picture.CallEvent();
    EXPECT_EQ(presses.Count(), 0u);
    EXPECT_FALSE(picture.IsResponsive());
    EXPECT_EQ(picture.StarImages().size(), 5u);
}

TEST_F(WidgetTemplates, TheBackButtonCanBePressedOnlyOnScreensThreeAndFour) {
    Make<interface::MainMenuBackButton>(interface::MainMenuBackButton::TemplateName);
    const engine::GameObject& button = *driver.Find("Menu/MainMenuBackButton");
    EXPECT_FALSE(driver.CanReach(button).Ok());
    // The event is raised by hand, so the button reacts to a screen number without such a screen
    // having to exist.
    screens->OnScreenSwitch.Raise(3);
    EXPECT_TRUE(driver.CanReach(button).Ok());
    screens->OnScreenSwitch.Raise(1);
    EXPECT_FALSE(driver.CanReach(button).Ok());
}

TEST_F(WidgetTemplates, TheAudioManagerIsMadeFromItsTemplateWithItsSources) {
    // No audio manager has been made by this test; the static call has to bring it into being,
    // which the Instance check then confirms.
    core::AudioManager::PlayMusic(engine::AudioClip("Music/MainMenu"));
    core::AudioManager* audio = core::AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(audio->MusicSource(), nullptr);
    EXPECT_TRUE(audio->MusicSource()->isPlaying());
    EXPECT_EQ(audio->MusicSource()->clip().Name(), "Music/MainMenu");
    EXPECT_NE(audio->EffectVoice(3), nullptr);
}

// A watched video's gems show on the menu's top bar in the frame they are granted, not at the
// bar's next regular redraw.
TEST_F(WidgetTemplates, AWatchedVideoRedrawsTheTopBarAtOnce) {
    auto& ads = engine.Service<services::AdsService>();
    // Starts from default settings so that only the show time differs: 0.3 seconds, about five
    // frames of 1/16 second.
    ads.Behaviour() = services::AdsBehaviour{};
    ads.Behaviour().showSeconds = 0.3f;
    // The scene holds nothing but the framework's root object, from which the storage and ads
    // services used below are reached.
    engine::SceneRegistry::Register("WidgetAds", 91, [](engine::Scene&) { content::BuildFrameworkRoot(); });
    engine.LoadScene("WidgetAds");
    engine.Step(Frame);
    VorquelEntity::StorageManager* storage = VorquelEntity::VorquelUnit::Storage();
    ASSERT_NE(storage, nullptr);
    storage->Initialize();
    // Storage may need several frames to get ready; 40 frames allow it 2.5 seconds.
    for (int i = 0; i < 40 && !storage->IsInitialized(); ++i) engine.Step(Frame);
    storage->SetCurrentAdapter<VorquelEntity::StandaloneEncryptedStorageAdapter>();
    // The fixture's menu was made before the scene load, so a new one is made in the loaded scene.
    // Both fixture pointers move with it because MakeBar uses them.
    menu = &engine.CreateGameObject("Menu");
    screens = &menu->AddComponent<ui::ScreenManager>();
    UpperBarDecoration& bar = MakeBar();
    Record().gems = 10;
    // A full second lets the bar draw the 10 gems before the video starts.
    engine.Step(1.0f);

    VorquelEntity::AdsManager* manager = VorquelEntity::VorquelUnit::Ads();
    ASSERT_NE(manager, nullptr);
    // Waits up to 400 frames, 25 seconds, for a video to be on offer; showing one earlier would
    // leave nothing to grant.
    for (int i = 0; i < 400 && !manager->IsRewardedVideoAvaliable(); ++i) engine.Step(Frame);
    ASSERT_TRUE(manager->IsRewardedVideoAvaliable());
    manager->ShowRewardedVideo("gems");
    // The loop ends right after the step in which the gems change, and no further step follows.
    // The label can therefore only show the new sum if it was redrawn within that same step.
    for (int i = 0; i < 400 && Record().gems == 10; ++i) engine.Step(Frame);
    // The reward adds 100 gems to the 10 set above.
    ASSERT_EQ(Record().gems, 110);
    EXPECT_EQ(bar.CurrentGems(), 110);
    EXPECT_EQ(driver.TextOf("Menu/UpperBarDecoration/Gems/Amount"), "110");
}

}  // namespace
