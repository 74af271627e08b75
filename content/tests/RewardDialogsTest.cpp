/*
 * Drives the reward dialogs through a UI driver on a fresh test engine and checks what they add to
 * the player's record, how often they save and what the top bar shows. A test sets a starting
 * balance, opens a dialog, hands it its reward, presses a button or calls the action, then reads
 * the record back. The fixture's record saver only counts saves, so a double grant shows up as a
 * wrong count. Time moves only when a test steps the engine, which lets the capsule tests look
 * just before and just after a delay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/model/PersistentData.h"
#include "core/model/RewardCapsule.h"
#include "core/model/RewardSet.h"
#include "core/services/Localization.h"
#include "framework/ads/AdsManager.h"
#include "framework/services/PlayerRecordStorage.h"
#include "interface/dialogs/CharacterUnlockPopup.h"
#include "interface/dialogs/DailyRewardPopup.h"
#include "interface/dialogs/RewardCapsuleItemPopup.h"
#include "interface/dialogs/RewardCapsulePopup.h"
#include "interface/dialogs/RewardObtainedPopup.h"
#include "interface/widgets/CharacterButton.h"
#include "interface/widgets/UpperBarDecoration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/UiDriver.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "ui/MessageBoxPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

using core::RewardCapsuleItem;
using core::RewardCapsuleItemType;
using interface::CharacterUnlockPopup;
using interface::DailyRewardPopup;
using interface::RewardCapsuleItemPopup;
using interface::RewardCapsulePopup;
using interface::RewardObtainedPopup;

namespace {

// A sixteenth of a second is exact in binary floating point, so adding it up in Run does not
// drift: Run(0.25f) is 4 steps and Run(1) is 16.
constexpr float Frame = 1.0f / 16.0f;

// The game's content on a fresh engine: the hub's record with a counted save, the dialog factory,
// and a menu whose navigator holds the top bar.
class RewardDialogs : public ::testing::Test {
protected:
    RewardDialogs() {
        content::RegisterAll();
        core::Localization::Initialize();
        // The counting saver goes in before the record is replaced, so from here on a save raises
        // the counter and writes nothing to the player's storage.
        core::GameManager::SetRecordSaver([this](const core::PersistentData&) { ++saves; });
        Record() = core::PersistentData();
        engine::GameObject& menu = engine.CreateGameObject("Menu");
        auto& screens = menu.AddComponent<ui::ScreenManager>();
        engine::GameObject* made = engine.Instantiate(interface::UpperBarDecoration::TemplateName, &menu);
        bar = made->GetComponent<interface::UpperBarDecoration>();
        screens.decorations.push_back(bar);
    }
    ~RewardDialogs() override {
        // The engine is shut down while the fixture's members still exist, so a save made on the
        // way down can still reach the counter. The storage saver is put back afterwards because
        // the lambda holds this fixture's address, which must not outlive it.
        engine.Shutdown();
        core::GameManager::SetRecordSaver(&VorquelEntity::PlayerRecordStorage::SaveRecord);
    }

    // A reference to the live record: what a test writes here is what the dialogs read, with no
    // step in between.
    core::PersistentData& Record() { return core::GameManager::Instance()->PersistentData(); }
    ui::PopupManager& Dialogs() { return *ui::PopupManager::Instance(); }
    std::vector<std::int32_t> Heroes() {
        return core::GameManager::Instance()->CharacterManager()->GetAllIdentifiers();
    }
    // A dialog draws its hero itself, so a test cannot know beforehand which one comes up. With
    // all heroes at one level the expected result is the same for whichever is drawn.
    void UnlockEveryHeroAt(int level) {
        // A new record may hold starting heroes already.
        for (std::int32_t hero : Heroes())
            if (!Record().UnlockCharacter(hero, level)) Record().GetCharacterData(hero)->level = level;
    }
    void Run(float seconds) {
        // Whole frames only: a length between two multiples of Frame is rounded up, and zero or
        // less runs no step.
        for (float run = 0; run < seconds; run += Frame) engine.Step(Frame);
    }
    // The top bar shows the record as it is now, not as it was at its last regular redraw.
    void ExpectTheBarShowsTheRecord() {
        // A negative balance is expected to read as 0 on the bar; the other three counters are
        // compared unchanged.
        EXPECT_EQ(bar->CurrentGems(), std::max(Record().gems, 0));
        EXPECT_EQ(bar->CurrentEnergy(), Record().currentEnergy);
        EXPECT_EQ(bar->CurrentHeals(), Record().lifeCapsules);
        EXPECT_EQ(bar->CurrentRevives(), Record().plutoniumCapsules);
    }
    // The item is handed over after the dialog is up and nothing is pressed yet, so the caller can
    // still look at the dialog before the grant.
    RewardCapsuleItemPopup& ShowItem(RewardCapsuleItem item) {
        RewardCapsuleItemPopup* dialog = Dialogs().ShowPopup<RewardCapsuleItemPopup>();
        EXPECT_NE(dialog, nullptr);
        dialog->ObtainRewardItem(item);
        return *dialog;
    }
    size_t OpenDialogs(const std::string& type) const {
        size_t count = 0;
        // A dialog that is already closing is not counted, so the count falls as soon as the
        // closing starts and not when the object has gone.
        for (const engine::DialogLayer& layer : driver.Dialogs())
            if (layer.type == type && !layer.closing) ++count;
        return count;
    }
    static core::RewardCapsule Capsule(std::vector<RewardCapsuleItem> items) {
        core::RewardCapsule capsule;
        for (const RewardCapsuleItem& item : items) capsule.AddItem(item);
        return capsule;
    }

    // Members are built in this order and destroyed in reverse: the log capture is there before
    // the engine starts and stays until it has gone, and the driver, which refers to the engine,
    // goes first.
    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    engine::UiDriver driver{engine};
    interface::UpperBarDecoration* bar = nullptr;
    int saves = 0;
};

// --- One capsule item -----------------------------------------------------------------------

struct ItemCase {
    // Used as the last part of the test's name, so it must be unique within its table and hold
    // only letters, digits or underscores, as gtest demands.
    const char* name;
    RewardCapsuleItemType type;
    int amount;
    const char* closeWith;             // the button that ends the dialog
    int gems, energy, heals, revives;  // expected, from 50 gems, 24 energy, 1 heal, 2 revives
    const char* shownGroup;
};

class CapsuleItemGrants : public RewardDialogs, public ::testing::WithParamInterface<ItemCase> {};

// The grant belongs to the end of the dialog, not to its opening: no save before the press,
// exactly one after it. The expected columns are totals, so 50 gems plus an item of 300 is written
// as 350.
TEST_P(CapsuleItemGrants, AddTheItemSaveAndRedrawTheTopBar) {
    const ItemCase& c = GetParam();
    Record().gems = 50;
    Record().currentEnergy = 24;
    Record().lifeCapsules = 1;
    Record().plutoniumCapsules = 2;
    ShowItem(RewardCapsuleItem(c.type, c.amount));
    EXPECT_EQ(driver.IsActive(std::string("@RewardCapsuleItemPopup/Panel/") + c.shownGroup), true);
    EXPECT_EQ(saves, 0) << "nothing is granted before the dialog ends";
    ASSERT_TRUE(driver.Press(std::string("@RewardCapsuleItemPopup/Panel/") + c.closeWith).Ok());
    EXPECT_EQ(Record().gems, c.gems);
    EXPECT_EQ(Record().currentEnergy, c.energy);
    EXPECT_EQ(Record().lifeCapsules, c.heals);
    EXPECT_EQ(Record().plutoniumCapsules, c.revives);
    EXPECT_EQ(saves, 1);
    ExpectTheBarShowsTheRecord();
    // One second, 16 frames, gives the dialog time to go. A second grant made while it closes
    // would raise the save count to 2.
    Run(1);
    EXPECT_FALSE(Dialogs().HasPopup<RewardCapsuleItemPopup>());
    EXPECT_EQ(saves, 1) << "granted once";
}

// Energy from a capsule is not held at 25 as it is for a reward set: 24 + 5 gives 29. The two rows
// with the cross expect the same totals as their accept rows, so leaving by the cross must not
// lose the item.
INSTANTIATE_TEST_SUITE_P(
    Cases, CapsuleItemGrants,
    ::testing::Values(
        ItemCase{"Gems", RewardCapsuleItemType::Gem, 300, "AcceptButton", 350, 24, 1, 2, "Gems"},
        ItemCase{"EnergyPastTheRechargeCap", RewardCapsuleItemType::EnergyCapsule, 5, "AcceptButton", 50, 29,
                 1, 2, "Item"},
        ItemCase{"HealCapsules", RewardCapsuleItemType::HealCpasule, 2, "AcceptButton", 50, 24, 3, 2, "Item"},
        ItemCase{"ReviveCapsules", RewardCapsuleItemType::PlutoniumCapsule, 3, "AcceptButton", 50, 24, 1, 5,
                 "Item"},
        ItemCase{"GemsClosedWithTheCross", RewardCapsuleItemType::Gem, 300, "CloseButton", 350, 24, 1, 2,
                 "Gems"},
        ItemCase{"EnergyClosedWithTheCross", RewardCapsuleItemType::EnergyCapsule, 5, "CloseButton", 50, 29,
                 1, 2, "Item"}),
    [](const ::testing::TestParamInfo<ItemCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(RewardDialogs, AnItemShowsItsIconAndAmount) {
    ShowItem(RewardCapsuleItem(RewardCapsuleItemType::PlutoniumCapsule, 3));
    EXPECT_EQ(driver.TextOf("@RewardCapsuleItemPopup/Panel/Item/Amount"), "3");
    EXPECT_EQ(driver.SpriteOf("@RewardCapsuleItemPopup/Panel/Item/Icon"), "UI/ReviveCapsuleIcon");
    EXPECT_EQ(driver.IsActive("@RewardCapsuleItemPopup/Panel/Gems"), false);
    EXPECT_EQ(driver.IsActive("@RewardCapsuleItemPopup/Panel/Hero"), false);
}

struct RepeatedHeroCase {
    const char* name;
    int itemLevel;
    int gems;
};

class RepeatedLevelFiveHero : public RewardDialogs, public ::testing::WithParamInterface<RepeatedHeroCase> {};

// The compensation follows the item's level and not the hero's, which is 5 in every row. An item
// of level 2 turns 10 gems into 410 and leaves the hero at 5.
TEST_P(RepeatedLevelFiveHero, GivesGemsByTheItemsLevelWithAMessage) {
    UnlockEveryHeroAt(5);
    Record().gems = 10;
    RewardCapsuleItemPopup& dialog =
        ShowItem(RewardCapsuleItem(RewardCapsuleItemType::RandomCharacter, GetParam().itemLevel));
    EXPECT_EQ(driver.IsActive("@RewardCapsuleItemPopup/Panel/Hero"), true);
    // Read before the press, since the press ends the dialog that this reference belongs to.
    const std::int32_t hero = dialog.rewardedCharacterIdentifier;
    ASSERT_TRUE(driver.Press("@RewardCapsuleItemPopup/Panel/AcceptButton").Ok());
    EXPECT_EQ(Record().gems, 10 + GetParam().gems);
    EXPECT_EQ(Record().GetCharacterData(hero)->level, 5);
    EXPECT_EQ(saves, 1);
    ExpectTheBarShowsTheRecord();
    ASSERT_TRUE(Dialogs().HasPopup<ui::MessageBoxPopup>());
    EXPECT_EQ(driver.TextOf("@MessageBoxPopup/Panel/Title"), "Hero already maxed");
    EXPECT_EQ(
        driver.TextOf("@MessageBoxPopup/Panel/Caption"),
        "This hero is already at max level. You get " + std::to_string(GetParam().gems) + " gems instead!");
}

// The amounts double from 100 up to 800 at level 3 and then grow by 400, to 1200 and 1600. Plain
// doubling would already be wrong at level 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, RepeatedLevelFiveHero,
    ::testing::Values(RepeatedHeroCase{"LevelZero", 0, 100}, RepeatedHeroCase{"LevelOne", 1, 200},
                      RepeatedHeroCase{"LevelTwo", 2, 400}, RepeatedHeroCase{"LevelThree", 3, 800},
                      RepeatedHeroCase{"LevelFour", 4, 1200}, RepeatedHeroCase{"LevelFive", 5, 1600}),
    [](const ::testing::TestParamInfo<RepeatedHeroCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

struct HeroLevelCase {
    const char* name;
    // Any negative value skips the unlocking and leaves the fixture's new record as it is.
    int storedLevel;  // -1: no hero unlocked
    int itemLevel;
    int level;
};

class HeroItemLevels : public RewardDialogs, public ::testing::WithParamInterface<HeroLevelCase> {};

// A hero already held gains the item's level on top of its own, and a new one starts at the item's
// level; both results stop at 5. Stored 1 with item 2 gives 3, stored 4 with item 3 would be 7 and
// gives 5.
TEST_P(HeroItemLevels, RaiseOrUnlockTheDrawnHeroWithinFive) {
    const HeroLevelCase& c = GetParam();
    if (c.storedLevel >= 0) UnlockEveryHeroAt(c.storedLevel);
    Record().gems = 10;
    RewardCapsuleItemPopup& dialog =
        ShowItem(RewardCapsuleItem(RewardCapsuleItemType::RandomCharacter, c.itemLevel));
    const std::int32_t hero = dialog.rewardedCharacterIdentifier;
    const std::vector<std::int32_t> heroes = Heroes();
    ASSERT_NE(std::find(heroes.begin(), heroes.end(), hero), heroes.end()) << "a hero of the catalogue";
    // The hero button serves as a picture here and must not react to presses.
    EXPECT_FALSE(dialog.characterButton->IsResponsive());
    ASSERT_TRUE(driver.Press("@RewardCapsuleItemPopup/Panel/AcceptButton").Ok());
    // This has to stop the test on failure, because the next line follows the pointer to the
    // hero's data.
    ASSERT_TRUE(Record().IsCharacterUnlocked(hero));
    EXPECT_EQ(Record().GetCharacterData(hero)->level, c.level);
    // Levels lost to the limit are not paid out: a hero going from 4 to 5 with a level 3 item
    // still leaves the 10 gems alone. Gems come only when the hero was at 5 before the item.
    EXPECT_EQ(Record().gems, 10) << "no gems below level 5";
    EXPECT_FALSE(Dialogs().HasPopup<ui::MessageBoxPopup>());
    EXPECT_EQ(saves, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeroItemLevels,
                         ::testing::Values(HeroLevelCase{"NewHeroAtTheItemsLevel", -1, 3, 3},
                                           HeroLevelCase{"NewHeroClampedToFive", -1, 7, 5},
                                           HeroLevelCase{"LevelOnePlusTwo", 1, 2, 3},
                                           HeroLevelCase{"LevelFourPlusThreeStopsAtFive", 4, 3, 5},
                                           HeroLevelCase{"LevelTwoPlusZero", 2, 0, 2}),
                         [](const ::testing::TestParamInfo<HeroLevelCase>& caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST_F(RewardDialogs, AnItemOfNoKnownKindGrantsNothing) {
    UnlockEveryHeroAt(2);
    // A copy and not a reference, so the comparison at the end still has the old state. The heroes
    // stand at 2, below the limit, so a wrongly raised level would be visible.
    const core::PersistentData before = Record();
    const RewardCapsuleItem unknown(static_cast<RewardCapsuleItemType>(9), 300);
    EXPECT_EQ(RewardCapsuleItemPopup::Apply(Record(), unknown, Heroes().front()), 0);
    EXPECT_EQ(Record(), before);
}

TEST_F(RewardDialogs, AnOutlandishHeroLevelStopsAtFive) {
    UnlockEveryHeroAt(4);
    // Adding the largest 32-bit value to the stored 4 would overflow a signed 32-bit sum, so Apply
    // has to limit the level without relying on that sum.
    const RewardCapsuleItem item(RewardCapsuleItemType::RandomCharacter,
                                 std::numeric_limits<std::int32_t>::max());
    RewardCapsuleItemPopup::Apply(Record(), item, Heroes().front());
    EXPECT_EQ(Record().GetCharacterData(Heroes().front())->level, 5);
}

TEST_F(RewardDialogs, AHeroPictureShowsTheDrawnHerosLevelAsStars) {
    RewardCapsuleItemPopup& dialog = ShowItem(RewardCapsuleItem(RewardCapsuleItemType::RandomCharacter, 2));
    // An item of level 2 on a new record lights the second star and leaves the third dark, before
    // anything has been accepted.
    EXPECT_EQ(driver.SpriteOf("@RewardCapsuleItemPopup/Panel/Hero/Stars/Star2"), "UI/StarObtained");
    EXPECT_EQ(driver.SpriteOf("@RewardCapsuleItemPopup/Panel/Hero/Stars/Star3"), "UI/StarUnobtained");
    EXPECT_TRUE(dialog.characterButton->CharacterSprite().has_value()) << "the drawn hero's portrait";
}

// --- Opening a capsule ----------------------------------------------------------------------

TEST_F(RewardDialogs, ACapsuleShowsItsModelThenOneItemDialogAfterAnother) {
    // These counters start at zero, so the totals at the end are exactly the capsule's own
    // amounts.
    Record().gems = 0;
    Record().lifeCapsules = 0;
    Record().currentEnergy = 0;
    RewardCapsulePopup* capsule = Dialogs().ShowPopup<RewardCapsulePopup>();
    ASSERT_NE(capsule, nullptr);
    capsule->SetRewardCapsule(Capsule({{RewardCapsuleItemType::Gem, 20},
                                       {RewardCapsuleItemType::HealCpasule, 2},
                                       {RewardCapsuleItemType::EnergyCapsule, 3}}));
    ASSERT_NE(capsule->capsuleInstance.Get(), nullptr);
    EXPECT_FLOAT_EQ(capsule->capsuleInstance->transform().localScale().x, 0.2f);
    // Stops two frames short of the model's time, where the model must still be up and no item
    // dialog open. The three frames that follow end one frame past it; at 2 s that is 30 frames,
    // then 33.
    Run(RewardCapsulePopup::ModelSeconds - 2 * Frame);
    EXPECT_NE(capsule->capsuleInstance.Get(), nullptr);
    EXPECT_EQ(OpenDialogs("RewardCapsuleItemPopup"), 0u);
    Run(3 * Frame);
    EXPECT_EQ(capsule->capsuleInstance.Get(), nullptr) << "the model goes after 2 s";

    // One entry for each item in the order they were added: gems have a group of their own, while
    // heals and energy share the Item group.
    const char* shownGroups[] = {"Gems", "Item", "Item"};
    for (int item = 0; item < 3; ++item) {
        ASSERT_EQ(OpenDialogs("RewardCapsuleItemPopup"), 1u) << "item " << item;
        EXPECT_EQ(driver.IsActive(std::string("@RewardCapsuleItemPopup/Panel/") + shownGroups[item]), true);
        ASSERT_TRUE(driver.Press("@RewardCapsuleItemPopup/Panel/AcceptButton").Ok());
        // Sets a window for the next dialog: still absent 0.25 s after the press, but open once
        // another 0.5 s has passed, when the loop comes round again.
        Run(0.25f);
        EXPECT_EQ(OpenDialogs("RewardCapsuleItemPopup"), 0u) << "the next waits until this one has gone";
        Run(0.5f);
    }
    EXPECT_EQ(Record().gems, 20);
    EXPECT_EQ(Record().lifeCapsules, 2);
    EXPECT_EQ(Record().currentEnergy, 3);
    // Each item is saved on its own, so three items make three saves.
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(OpenDialogs("RewardCapsulePopup"), 0u) << "the capsule dialog closes after the last item";
    Run(1);
    EXPECT_TRUE(engine.FindObjectsOfType<interface::RewardCapsuleOpening>().empty());
}

TEST_F(RewardDialogs, ACapsuleDialogThatGoesEarlyStillGivesEveryItem) {
    Record().gems = 0;
    RewardCapsulePopup* capsule = Dialogs().ShowPopup<RewardCapsulePopup>();
    capsule->SetRewardCapsule(Capsule({{RewardCapsuleItemType::Gem, 20}, {RewardCapsuleItemType::Gem, 30}}));
    // Half a second is well inside the model's time, so the dialog is destroyed before any item
    // has been offered. The items must still come one by one, which means their sequence cannot
    // depend on the dialog's object staying alive.
    Run(0.5f);
    engine::Destroy(&capsule->gameObject());
    Run(2);
    for (int item = 0; item < 2; ++item) {
        ASSERT_EQ(OpenDialogs("RewardCapsuleItemPopup"), 1u) << "item " << item;
        ASSERT_TRUE(driver.Press("@RewardCapsuleItemPopup/Panel/AcceptButton").Ok());
        Run(1);
    }
    EXPECT_EQ(Record().gems, 50);
}

TEST_F(RewardDialogs, ACapsuleWithoutAnItemTemplateGrantsItsItemsDirectly) {
    Record().gems = 0;
    Record().plutoniumCapsules = 0;
    // This refers to the manager's own list, so erasing the name takes the item dialog away from
    // it. The capsule must then log an error and add its items without a press, saving once per
    // item.
    std::vector<std::string>& templates = Dialogs().popupWindowTemplates;
    templates.erase(std::remove(templates.begin(), templates.end(), "RewardCapsuleItemPopup"),
                    templates.end());
    RewardCapsulePopup* capsule = Dialogs().ShowPopup<RewardCapsulePopup>();
    capsule->SetRewardCapsule(
        Capsule({{RewardCapsuleItemType::Gem, 20}, {RewardCapsuleItemType::PlutoniumCapsule, 1}}));
    Run(RewardCapsulePopup::ModelSeconds + 0.25f);
    EXPECT_EQ(Record().gems, 20);
    EXPECT_EQ(Record().plutoniumCapsules, 1);
    EXPECT_EQ(saves, 2);
    ExpectTheBarShowsTheRecord();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "granted without it"));
    EXPECT_EQ(OpenDialogs("RewardCapsulePopup"), 0u);
}

// --- A reward set ---------------------------------------------------------------------------

struct SetCase {
    const char* name;
    int energy, gems, revives, heals;  // the set
    int startEnergy;
    // Kept apart from the start value because the sum is limited: 24 + 5 ends at 25, not 29.
    int energyAfter;
    bool energyShown, gemsShown, revivesShown, healsShown;
};

class RewardSetGrants : public RewardDialogs, public ::testing::WithParamInterface<SetCase> {};

// Unlike a capsule, which saves item by item, the whole set is granted with a single save. A count
// of zero hides its group, and the gem text is read only when its group is shown.
TEST_P(RewardSetGrants, ShowTheCountsAndGrantThemOnClose) {
    const SetCase& c = GetParam();
    Record().currentEnergy = c.startEnergy;
    Record().gems = 100;
    Record().plutoniumCapsules = 1;
    Record().lifeCapsules = 1;
    core::RewardSet set;
    set.SetEnergyCount(c.energy);
    set.SetGemCount(c.gems);
    set.SetPlutoniumCapsuleCount(c.revives);
    set.SetLifeCapsuleCount(c.heals);
    RewardObtainedPopup* dialog = Dialogs().ShowPopup<RewardObtainedPopup>();
    ASSERT_NE(dialog, nullptr);
    dialog->ShowRewardSet(set);
    EXPECT_EQ(driver.IsActive("@RewardObtainedPopup/Panel/Energy"), c.energyShown);
    EXPECT_EQ(driver.IsActive("@RewardObtainedPopup/Panel/Gems"), c.gemsShown);
    EXPECT_EQ(driver.IsActive("@RewardObtainedPopup/Panel/Revives"), c.revivesShown);
    EXPECT_EQ(driver.IsActive("@RewardObtainedPopup/Panel/Heals"), c.healsShown);
    if (c.gemsShown) {
        EXPECT_EQ(driver.TextOf("@RewardObtainedPopup/Panel/Gems/Amount"), std::to_string(c.gems));
    }
    ASSERT_TRUE(driver.Press("@RewardObtainedPopup/Panel/AcceptButton").Ok());
    EXPECT_EQ(Record().currentEnergy, c.energyAfter);
    EXPECT_EQ(Record().gems, 100 + c.gems);
    EXPECT_EQ(Record().plutoniumCapsules, 1 + c.revives);
    EXPECT_EQ(Record().lifeCapsules, 1 + c.heals);
    EXPECT_EQ(saves, 1);
    ExpectTheBarShowsTheRecord();
}

// The limit of 25 stops a gain but does not take energy away: a start of 29 with no energy in the
// set stays at 29.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardSetGrants,
    ::testing::Values(
        SetCase{"EverythingCounted", 2, 50, 1, 3, 4, 6, true, true, true, true},
        SetCase{"EnergyStopsAtTheCapOfTwentyFive", 5, 10, 0, 0, 24, 25, true, true, false, false},
        SetCase{"ZeroGemsHideTheirGroup", 1, 0, 2, 0, 3, 4, true, false, true, false},
        SetCase{"NoEnergyLeavesEnergyAboveTheCap", 0, 5, 0, 1, 29, 29, false, true, false, true}),
    [](const ::testing::TestParamInfo<SetCase>& caseInfo) { return std::string(caseInfo.param.name); });

// --- The daily reward -----------------------------------------------------------------------

class DailyReward : public RewardDialogs {
protected:
    DailyReward() {
        daily = Dialogs().ShowPopup<DailyRewardPopup>();
        // Known capsules, so each item's grant can be counted.
        for (core::RewardCapsule& capsule : daily->dailyRewardCapsules)
            capsule = Capsule({{RewardCapsuleItemType::Gem, 10}});
        // Cleared after the dialog is up, so every 10 gems counted later stand for one opened
        // capsule.
        Record().gems = 0;
    }
    // The gate is the capsule group's raycast blocking: while it is off, presses on the capsules
    // do not get through.
    bool CapsulesTakeInput() { return daily->rewardCapsuleGroup->blocksRaycasts(); }
    // Waits out the model, accepts the capsule's one item and waits for the capsule dialog to go.
    void OpenTheCapsuleShown() {
        Run(RewardCapsulePopup::ModelSeconds + 0.25f);
        ASSERT_TRUE(driver.Press("@RewardCapsuleItemPopup/Panel/AcceptButton").Ok());
        // Long enough for the item dialog and then the capsule dialog to close, so the daily
        // dialog has counted the reward by the time the caller looks.
        Run(1.5f);
    }
    // Raises the completion event directly, so no video has to play; the placement name tells the
    // listeners which one finished.
    static void VideoCompleted(const std::string& placement) {
        VorquelEntity::AdsManager::OnVideoCompletedFor().Raise(placement);
    }

    DailyRewardPopup* daily = nullptr;
};

TEST_F(DailyReward, OpensWithItsCapsulesTakingInputAndTheVideoButtonHidden) {
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(CapsulesTakeInput());
    EXPECT_EQ(driver.IsActive("@DailyRewardPopup/Panel/VideoButton"), false);
    EXPECT_FALSE(daily->dailyRewardCapsules[0].Items().empty());
}

// Follows the whole cycle: opening a capsule shuts the gate and shows the video button, and a
// completion for the dailyreward placement reverses both. Three capsules of 10 gems make 30, and
// the dialog then closes by itself.
TEST_F(DailyReward, TheFirstCapsuleIsFreeAndEachOtherNeedsItsOwnVideo) {
    ASSERT_TRUE(driver.Press("@DailyRewardPopup/Panel/Capsules/Capsule1").Ok());
    OpenTheCapsuleShown();
    EXPECT_EQ(daily->receivedRewards, 1);
    EXPECT_EQ(Record().gems, 10);
    EXPECT_FALSE(CapsulesTakeInput());
    EXPECT_EQ(driver.IsActive("@DailyRewardPopup/Panel/VideoButton"), true);
    EXPECT_FALSE(driver.Press("@DailyRewardPopup/Panel/Capsules/Capsule2").Ok()) << "gated";

    VideoCompleted("gems");
    VideoCompleted("energy");
    EXPECT_FALSE(CapsulesTakeInput()) << "another placement's video opens nothing";
    VideoCompleted("dailyreward");
    EXPECT_TRUE(CapsulesTakeInput());
    EXPECT_EQ(driver.IsActive("@DailyRewardPopup/Panel/VideoButton"), false);

    ASSERT_TRUE(driver.Press("@DailyRewardPopup/Panel/Capsules/Capsule2").Ok());
    OpenTheCapsuleShown();
    VideoCompleted("dailyreward");
    ASSERT_TRUE(driver.Press("@DailyRewardPopup/Panel/Capsules/Capsule3").Ok());
    OpenTheCapsuleShown();
    EXPECT_EQ(Record().gems, 30);
    EXPECT_EQ(OpenDialogs("DailyRewardPopup"), 0u) << "closed after the third capsule";
}

TEST_F(DailyReward, ASecondPressBeforeTheCapsuleDialogIsUpOpensNothing) {
    // The action is called directly and twice with no frame between, since the driver would refuse
    // a press once the group is shut. The first call must therefore shut the gate at once, without
    // waiting for a step.
    daily->CapsuleButtonAction();
    daily->CapsuleButtonAction();
    EXPECT_EQ(OpenDialogs("RewardCapsulePopup"), 1u);
    EXPECT_FALSE(CapsulesTakeInput());
    OpenTheCapsuleShown();
    EXPECT_EQ(Record().gems, 10) << "one capsule, one grant";
    EXPECT_EQ(daily->receivedRewards, 1);
}

TEST_F(DailyReward, AVideoCompletedBeforeTheGateOpensNothing) {
    // No capsule has been opened yet, so there is no gate for this completion to open, and it must
    // not be kept for later.
    VideoCompleted("dailyreward");
    ASSERT_TRUE(driver.Press("@DailyRewardPopup/Panel/Capsules/Capsule1").Ok());
    OpenTheCapsuleShown();
    EXPECT_FALSE(CapsulesTakeInput()) << "a completion from before the capsule does not count for the next";
}

TEST_F(DailyReward, ACapsuleClosingAfterTheDailyDialogHasGoneTouchesNothing) {
    ASSERT_TRUE(driver.Press("@DailyRewardPopup/Panel/Capsules/Capsule1").Ok());
    // The daily dialog goes while its capsule is still opening, so the capsule's end finds nobody
    // to report to, yet its 10 gems must still arrive.
    engine::Destroy(&daily->gameObject());
    Run(0.5f);
    ASSERT_FALSE(Dialogs().HasPopup<DailyRewardPopup>());
    OpenTheCapsuleShown();
    EXPECT_EQ(Record().gems, 10) << "the open capsule is still given";
    EXPECT_EQ(OpenDialogs("RewardCapsulePopup"), 0u);
    // Nothing is checked after this call: it is enough that raising the event does not reach into
    // the destroyed dialog.
    VideoCompleted("dailyreward");
}

// --- Unlocking a hero for gems --------------------------------------------------------------

struct UnlockCase {
    const char* name;
    int gemsAtOpen;
    int gemsAtPress;  // the balance may change while the dialog is open
    bool buttonInteractable;
    bool unlocked;
    int gemsAfter;
};

class HeroUnlock : public RewardDialogs, public ::testing::WithParamInterface<UnlockCase> {};

// The price is 750 gems, and it is checked again at the press, whatever the button showed when the
// hero was set. A bought hero starts at level 0.
TEST_P(HeroUnlock, TakesTheGemsOnlyWhenTheyAreThereAtThePress) {
    const UnlockCase& c = GetParam();
    const std::int32_t hero = Heroes().back();
    Record().gems = c.gemsAtOpen;
    CharacterUnlockPopup* dialog = Dialogs().ShowPopup<CharacterUnlockPopup>();
    ASSERT_NE(dialog, nullptr);
    dialog->SetCharacterIdentifier(hero);
    EXPECT_EQ(dialog->inGameBuyButton->interactable(), c.buttonInteractable);
    // The balance changes without a step, so the button keeps its earlier state, and the action is
    // then called past it. With 800 at opening and 100 now, the button is still on, nothing may be
    // taken, and the button must be off afterwards.
    Record().gems = c.gemsAtPress;
    dialog->InGameBuyAction();
    EXPECT_EQ(Record().IsCharacterUnlocked(hero), c.unlocked);
    EXPECT_EQ(Record().gems, c.gemsAfter);
    EXPECT_GE(Record().gems, 0);
    if (c.unlocked) {
        EXPECT_EQ(Record().GetCharacterData(hero)->level, 0);
        EXPECT_EQ(saves, 1);
        EXPECT_EQ(OpenDialogs("CharacterUnlockPopup"), 0u);
        ExpectTheBarShowsTheRecord();
    } else {
        EXPECT_EQ(saves, 0);
        EXPECT_FALSE(dialog->inGameBuyButton->interactable());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeroUnlock,
    ::testing::Values(UnlockCase{"ExactlyThePrice", 750, 750, true, true, 0},
                      UnlockCase{"MoreThanThePrice", 1000, 1000, true, true, 250},
                      UnlockCase{"OneGemShort", 749, 749, false, false, 749},
                      UnlockCase{"SpentWhileTheDialogWasOpen", 800, 100, true, false, 100}),
    [](const ::testing::TestParamInfo<UnlockCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(RewardDialogs, TheUnlockButtonCannotBePressedWithoutThePrice) {
    Record().gems = 749;
    Dialogs().ShowPopup<CharacterUnlockPopup>()->SetCharacterIdentifier(Heroes().back());
    // Here the press goes through the driver, which refuses a button that is not interactable, so
    // the action itself is not reached.
    EXPECT_FALSE(driver.Press("@CharacterUnlockPopup/Panel/BuyButton").Ok());
    EXPECT_EQ(Record().gems, 749);
}

TEST_F(RewardDialogs, AHeroUnlockedAlreadyCostsNoGems) {
    const std::int32_t hero = Heroes().back();
    Record().UnlockCharacter(hero, 3);
    Record().gems = 900;
    CharacterUnlockPopup* dialog = Dialogs().ShowPopup<CharacterUnlockPopup>();
    dialog->SetCharacterIdentifier(hero);
    // The press is accepted, yet the 900 gems stay although they would cover the price, and the
    // stored level 3 is not reset to the 0 of a newly bought hero.
    ASSERT_TRUE(driver.Press("@CharacterUnlockPopup/Panel/BuyButton").Ok());
    EXPECT_EQ(Record().gems, 900);
    EXPECT_EQ(Record().GetCharacterData(hero)->level, 3);
}

}  // namespace
