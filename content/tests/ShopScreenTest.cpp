/*
 * Drives the main menu's shop by pressing its buttons and checks what each press does to the
 * player's record, the top bar, the open dialogs and the tabs. The shared fixture loads the menu
 * offline and switches to the shop; tests then write the live record, press UI paths through the
 * driver and step the engine by a fixed frame, so fades and dialogs advance by known amounts. A
 * purchase runs in a fixed order: open the tab, press the card, answer the dialog on top, compare
 * the record. Table-driven suites cover the priced offers, capsules, refusals, the energy cap,
 * extreme counts and the top bar, while single tests cover videos, late answers and interrupted
 * crossfades.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "content/menu/MenuContent.h"
#include "content/tests/MenuSceneSupport.h"
#include "content/ui/RewardDialogTemplates.h"
#include "core/GameManager.h"
#include "core/model/PersistentData.h"
#include "core/model/RewardCapsule.h"
#include "core/services/Localization.h"
#include "framework/services/PlayerRecordStorage.h"
#include "interface/dialogs/InsufficientEnergyPopup.h"
#include "interface/dialogs/RewardCapsulePopup.h"
#include "interface/screens/ShopScreen.h"
#include "interface/widgets/CanvasGroupSwitcher.h"
#include "interface/widgets/UpperBarDecoration.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/UiDriver.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "utility/EventRecorder.h"

using core::RewardCapsuleItemType;
using interface::ShopScreen;

namespace {

constexpr float Frame = 1.0f / 20.0f;
// Ends in a slash because callers append the tab and the card, as in
// "Canvas/ShopScreen/Panel/Tabs/Items/Heal01".
constexpr const char* Tabs = "Canvas/ShopScreen/Panel/Tabs/";

// The "MainMenu" scene of the shipped content with the shop shown, offline, over a new record
// whose saves are counted.
class Shop : public ::testing::Test {
protected:
    // The order matters: the counting saver and the fresh record are in place before the menu
    // loads, so what the menu reads and saves on entry already goes through them.
    Shop() {
        menuscene::PrepareOffline(engine);
        // The lambda holds a pointer to this fixture, so it must not stay installed once the
        // fixture is gone; the destructor replaces it.
        core::GameManager::SetRecordSaver([this](const core::PersistentData&) { ++saves; });
        Record() = core::PersistentData();
        menuscene::LoadMainMenu(engine, Frame);
        Screens().SwitchToScreen<ShopScreen>();
        Settle();
        saves = 0;  // the menu's own save on entry
    }
    // Shuts the engine down while the counting saver can still reach this fixture, then puts the
    // storage saver back, because the saver is static and outlives the test.
    ~Shop() override {
        engine.Shutdown();
        core::GameManager::SetRecordSaver(&VorquelEntity::PlayerRecordStorage::SaveRecord);
    }

    // Hands out the live record, so tests arrange and inspect the same object; a before-and-after
    // comparison needs a copy taken first.
    core::PersistentData& Record() { return core::GameManager::Instance()->PersistentData(); }
    // This accessor and the ones below dereference what they find without a check, so they need
    // the menu scene to be loaded. The test that leaves the menu uses only the record, the driver
    // and the log afterwards.
    ui::ScreenManager& Screens() { return *ui::ScreenManager::Instance(); }
    ShopScreen& Screen() { return *Screens().GetScreenOfType<ShopScreen>(); }
    interface::CanvasGroupSwitcher& Switcher() {
        return *Screen().canvasGroupSwitcher;
    }
    interface::UpperBarDecoration& Bar() {
        return *Screens().GetDecorationOfType<interface::UpperBarDecoration>();
    }
    void Settle() { engine.RunFor(1.0, Frame); }
    // Counts frames where Settle counts a second, for tests that must stop part-way through a
    // fade.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(Frame);
    }

    utility::Status Press(const std::string& path) { return driver.Press(path); }
    // A missing label becomes a text no dialog uses, so the comparison fails with a readable
    // message instead of reading an empty optional.
    std::string Text(const std::string& path) { return driver.TextOf(path).value_or("<no label>"); }
    // Tests read this straight after a press without running a frame, so an answered dialog is
    // expected to stop counting as open at once, even if it has yet to disappear.
    std::string TopDialog() {
        const auto top = driver.TopOpenDialog();
        return top ? top->type : std::string("none");
    }
    // Opens the tab of the offer's card and presses the card.
    utility::Status PressOffer(const std::string& tab, const std::string& card) {
        // For "Items" and "Heal01" this presses Categories/ItemsTab, then Panel/Tabs/Items/Heal01.
        // A failed tab press is passed over when that tab is already the one shown; otherwise its
        // status is returned, so the caller's assertion reports the tab and not the card.
        const utility::Status opened = Press("Canvas/ShopScreen/Categories/" + tab + "Tab");
        if (!opened && Switcher().ShownIndex() != TabIndex(tab)) return opened;
        // Cards take no input during a crossfade, so the card is pressed only after a second has
        // let the fade end.
        Settle();
        return Press(Tabs + tab + "/" + card);
    }
    // The numbers index both the switcher's canvas groups and the panel colour map. Every name
    // other than "Capsules" and "Energy" yields 2, the Items tab.
    static int TabIndex(const std::string& tab) { return tab == "Capsules" ? 0 : tab == "Energy" ? 1 : 2; }
    // Checks that a purchase refreshed the display as well as the record, since the bar keeps its
    // own current numbers.
    void ExpectTheBarShowsTheRecord() {
        EXPECT_EQ(Bar().CurrentGems(), Record().gems);
        EXPECT_EQ(Bar().CurrentEnergy(), Record().currentEnergy);
        EXPECT_EQ(Bar().CurrentHeals(), Record().lifeCapsules);
        EXPECT_EQ(Bar().CurrentRevives(), Record().plutoniumCapsules);
    }
    // Open or closing.
    interface::RewardCapsulePopup* CapsuleDialog() {
        // Null once the dialog is gone, so the pointer should be asked for again after frames have
        // run rather than kept.
        return ui::PopupManager::Instance()->GetPopup<interface::RewardCapsulePopup>();
    }
    // Runs the opening of the capsule dialog on top, pressing each item's button, until it has gone.
    void OpenTheCapsule(const char* itemButton) {
        // The limit of 400 frames, 20 s of game time, turns a dialog that never closes into a
        // failed assertion below instead of an endless loop.
        for (int i = 0; i < 400 && CapsuleDialog() != nullptr; ++i) {
            if (TopDialog() == "RewardCapsuleItemPopup") {
                // A fatal assertion in a helper returns from the helper only; the calling test
                // carries on with its own checks.
                ASSERT_TRUE(Press(std::string("@RewardCapsuleItemPopup/Panel/") + itemButton));
            }
            engine.Step(Frame);
        }
        // One more second passes before the check, so a capsule dialog that comes back within it
        // fails the test too.
        Run(20);
        ASSERT_EQ(CapsuleDialog(), nullptr) << "the capsule dialog closes after its items";
    }

    // Members are built in this order and destroyed in reverse: the log exists before the engine
    // and outlasts it, and the driver needs the engine it refers to.
    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    engine::UiDriver driver{engine};
    int saves = 0;
};

// --- The gem offers -------------------------------------------------------------------------

struct OfferCase {
    const char* name;
    const char* tab;
    const char* card;
    // Also the balance the player starts with, so a purchase has to end at exactly 0 gems.
    int price;
    int heals, revives, energy;  // gained, from 1 heal, 2 revives and 10 energy
    int saves;                   // energy is saved at once; items go with the next save
};

// Each row gives gains, not totals: Heal05 takes 300 gems and turns 1 heal into 6. The energy rows
// start from 10 and reach 15 and 20, below the cap of 25, so the whole pack is granted.
const OfferCase Offers[] = {
    {"Heal01", "Items", "Heal01", 100, 1, 0, 0, 0},
    {"Heal05", "Items", "Heal05", 300, 5, 0, 0, 0},
    {"Heal10", "Items", "Heal10", 500, 10, 0, 0, 0},
    {"Revive01", "Items", "Revive01", 100, 0, 1, 0, 0},
    {"Revive05", "Items", "Revive05", 300, 0, 5, 0, 0},
    {"Revive10", "Items", "Revive10", 500, 0, 10, 0, 0},
    {"EnergyMedium", "Energy", "EnergyMedium", 150, 0, 0, 5, 1},
    {"EnergyBig", "Energy", "EnergyBig", 250, 0, 0, 10, 1},
};

class ShopOffer : public Shop, public ::testing::WithParamInterface<OfferCase> {
protected:
    // Runs after the fixture's constructor, so these values replace the fresh record once the menu
    // is up. Holding exactly the price tests the lowest balance that is accepted, and the
    // differing counts of heals and revives expose a grant that lands on the wrong one.
    void SetUp() override {
        Record().gems = GetParam().price;
        Record().lifeCapsules = 1;
        Record().plutoniumCapsules = 2;
        Record().currentEnergy = 10;
    }
};

TEST_P(ShopOffer, AsksWithThePriceThenTakesItAndGrantsOnYes) {
    const OfferCase& offer = GetParam();
    ASSERT_TRUE(PressOffer(offer.tab, offer.card));
    ASSERT_EQ(TopDialog(), "YesNoPopup");
    EXPECT_EQ(Text("@YesNoPopup/Panel/Title"), "Confirm purchase");
    EXPECT_EQ(Text("@YesNoPopup/Panel/Caption"), "Spend " + std::to_string(offer.price) + " gems on this?");
    EXPECT_EQ(Text("@YesNoPopup/Panel/YesButton/Label"), "Yes");
    EXPECT_EQ(Text("@YesNoPopup/Panel/NoButton/Label"), "No");
    EXPECT_EQ(Record().gems, offer.price) << "nothing is taken before the answer";

    // No frame runs between this press and the checks below, so charging, granting, saving and
    // refreshing the bar must all happen within the press.
    ASSERT_TRUE(Press("@YesNoPopup/Panel/YesButton"));
    EXPECT_EQ(Record().gems, 0);
    EXPECT_EQ(Record().lifeCapsules, 1 + offer.heals);
    EXPECT_EQ(Record().plutoniumCapsules, 2 + offer.revives);
    EXPECT_EQ(Record().currentEnergy, 10 + offer.energy);
    // The count was set to 0 after the menu's entry, so an item offer that saved by itself would
    // fail here just as an energy pack that did not.
    EXPECT_EQ(saves, offer.saves);
    ExpectTheBarShowsTheRecord();
    EXPECT_EQ(TopDialog(), "none");
}

// The record must read exactly as SetUp left it, which rules out a charge that is taken first and
// paid back incompletely.
TEST_P(ShopOffer, CostsNothingWhenDeclined) {
    ASSERT_TRUE(PressOffer(GetParam().tab, GetParam().card));
    ASSERT_TRUE(Press("@YesNoPopup/Panel/NoButton"));
    EXPECT_EQ(Record().gems, GetParam().price);
    EXPECT_EQ(Record().lifeCapsules, 1);
    EXPECT_EQ(Record().plutoniumCapsules, 2);
    EXPECT_EQ(Record().currentEnergy, 10);
    EXPECT_EQ(TopDialog(), "none");
}

// The last argument turns the name column into the test name, which GoogleTest requires to be
// unique and made of plain letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, ShopOffer, ::testing::ValuesIn(Offers),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Only the price and the presence of a hero are fixed per capsule; the other amounts are read from
// the capsule that was actually opened.
struct CapsuleCase {
    const char* name;
    const char* card;
    int price;
    bool hero;  // one hero item beside the capsules and energy
};

class ShopCapsule : public Shop, public ::testing::WithParamInterface<CapsuleCase> {};

// The capsule is paid when the player confirms, and every item of it is the player's whether its
// dialog is accepted or dismissed.
TEST_P(ShopCapsule, IsPaidOnYesAndGivesEveryItemHoweverItsDialogsClose) {
    // Both rounds share one loaded menu, so each starts by resetting the record, and the first
    // capsule's dialog must be gone before the second purchase.
    for (const char* itemButton : {"AcceptButton", "CloseButton"}) {
        SCOPED_TRACE(itemButton);
        Record() = core::PersistentData();
        Record().gems = GetParam().price;
        ASSERT_TRUE(PressOffer("Capsules", GetParam().card));
        ASSERT_TRUE(Press("@YesNoPopup/Panel/YesButton"));
        EXPECT_EQ(Record().gems, 0);
        // Valid only until the dialog closes. The contents are therefore tallied before
        // OpenTheCapsule runs any frames.
        const interface::RewardCapsulePopup* opening = CapsuleDialog();
        ASSERT_NE(opening, nullptr);
        const core::RewardCapsule capsule = opening->RewardCapsule();
        int heals = 0, revives = 0, energy = 0, heroes = 0;
        for (const core::RewardCapsuleItem& item : capsule) {
            if (item.ItemType() == RewardCapsuleItemType::HealCpasule) heals += item.ItemAmount();
            if (item.ItemType() == RewardCapsuleItemType::PlutoniumCapsule) revives += item.ItemAmount();
            if (item.ItemType() == RewardCapsuleItemType::EnergyCapsule) energy += item.ItemAmount();
            // Heroes are counted by item, while the other kinds add up their amounts.
            if (item.ItemType() == RewardCapsuleItemType::RandomCharacter) ++heroes;
        }
        EXPECT_EQ(heroes, GetParam().hero ? 1 : 0);
        EXPECT_GT(heals + revives, 0);
        // Taken after the payment but before the item dialogs, so the sums below measure the
        // opening alone. Heals and revives already granted at the payment would be part of this
        // copy and make the comparison fail.
        const core::PersistentData before = Record();
        OpenTheCapsule(itemButton);
        EXPECT_EQ(Record().lifeCapsules, before.lifeCapsules + heals);
        EXPECT_EQ(Record().plutoniumCapsules, before.plutoniumCapsules + revives);
        EXPECT_EQ(Record().currentEnergy, before.currentEnergy + energy);
        ExpectTheBarShowsTheRecord();
    }
}

TEST_P(ShopCapsule, CostsNothingWhenDeclined) {
    Record().gems = GetParam().price;
    ASSERT_TRUE(PressOffer("Capsules", GetParam().card));
    ASSERT_TRUE(Press("@YesNoPopup/Panel/NoButton"));
    // Three seconds of frames give a capsule dialog that opens with a delay the time to show up
    // before its absence is checked.
    Run(60);
    EXPECT_EQ(Record().gems, GetParam().price);
    EXPECT_EQ(CapsuleDialog(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopCapsule,
                         ::testing::Values(CapsuleCase{"Small", "CapsuleSmall", 200, false},
                                           CapsuleCase{"Medium", "CapsuleMedium", 500, true},
                                           CapsuleCase{"Big", "CapsuleBig", 1500, true}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Carries no gains because nothing may be gained; the price alone yields both the balance to start
// from and the numbers in the message.
struct RefusalCase {
    const char* name;
    const char* tab;
    const char* card;
    int price;
};

class ShopRefusal : public Shop, public ::testing::WithParamInterface<RefusalCase> {};

// One gem short: the message names the price and the balance, in the player's language, and
// nothing is asked or bought.
TEST_P(ShopRefusal, OneGemShortShowsThePriceAndTheBalanceInBothLanguages) {
    struct Language {
        const char* code;
        const char* title;
        const char* caption;
        const char* button;
    };
    const int price = GetParam().price;
    // For a price of 100 the texts are "100" and "99", so the English caption must read "This
    // costs 100 gems but you only have 99."
    const std::string cost = std::to_string(price), held = std::to_string(price - 1);
    for (const Language& language :
         {Language{"en", "Not enough gems", "This costs {0} gems but you only have {1}.", "Back"},
          Language{"es", "Gemas insuficientes", "Cuesta {0} gemas y solo tienes {1}.", "Volver"}}) {
        SCOPED_TRACE(language.code);
        // Switched while the shop is already on screen, so the message has to take its texts from
        // the language current when it opens.
        core::Localization::SetCurrentLanguage(language.code);
        Record().gems = price - 1;
        // Keeps the energy packs well below the cap of 25, so that the missing gem is the only
        // reason to refuse them.
        Record().currentEnergy = 10;
        ASSERT_TRUE(PressOffer(GetParam().tab, GetParam().card));
        ASSERT_EQ(TopDialog(), "MessageBoxPopup");
        std::string caption = language.caption;
        // Each placeholder is three characters long. Every caption in the list must contain both,
        // because replace throws when find returns no position.
        caption.replace(caption.find("{0}"), 3, cost);
        caption.replace(caption.find("{1}"), 3, held);
        EXPECT_EQ(Text("@MessageBoxPopup/Panel/Title"), language.title);
        EXPECT_EQ(Text("@MessageBoxPopup/Panel/Caption"), caption);
        EXPECT_EQ(Text("@MessageBoxPopup/Panel/Button/Label"), language.button);
        ASSERT_TRUE(Press("@MessageBoxPopup/Panel/Button"));
        EXPECT_EQ(TopDialog(), "none") << "no question follows";
        EXPECT_EQ(Record().gems, price - 1);
        // Heals and revives are not set in this loop, so the zeros come from the fresh record and
        // would also reveal a grant left over from the first language.
        EXPECT_EQ(Record().lifeCapsules, 0);
        EXPECT_EQ(Record().plutoniumCapsules, 0);
        EXPECT_EQ(Record().currentEnergy, 10);
        // Lets the closed message box disappear before the next language opens its own.
        Run(20);
    }
}

// Lists every gem-priced card of the two purchase tables. The prices are repeated here, so a
// change of price has to be made in both places.
INSTANTIATE_TEST_SUITE_P(Cases, ShopRefusal,
                         ::testing::Values(RefusalCase{"Heal01", "Items", "Heal01", 100},
                                           RefusalCase{"Heal05", "Items", "Heal05", 300},
                                           RefusalCase{"Heal10", "Items", "Heal10", 500},
                                           RefusalCase{"Revive01", "Items", "Revive01", 100},
                                           RefusalCase{"Revive05", "Items", "Revive05", 300},
                                           RefusalCase{"Revive10", "Items", "Revive10", 500},
                                           RefusalCase{"EnergyMedium", "Energy", "EnergyMedium", 150},
                                           RefusalCase{"EnergyBig", "Energy", "EnergyBig", 250},
                                           RefusalCase{"CapsuleSmall", "Capsules", "CapsuleSmall", 200},
                                           RefusalCase{"CapsuleMedium", "Capsules", "CapsuleMedium", 500},
                                           RefusalCase{"CapsuleBig", "Capsules", "CapsuleBig", 1500}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// --- The energy cap -------------------------------------------------------------------------

TEST_F(Shop, TheBigEnergyPackAtTwentyFourCostsItsFullPriceAndStopsAtTwentyFive) {
    // 24 + 10 would be 34, but the energy stops at 25: the player pays all 250 gems for a single
    // unit.
    Record().gems = 250;
    Record().currentEnergy = 24;
    ASSERT_TRUE(PressOffer("Energy", "EnergyBig"));
    ASSERT_TRUE(Press("@YesNoPopup/Panel/YesButton"));
    EXPECT_EQ(Record().gems, 0);
    EXPECT_EQ(Record().currentEnergy, 25);
}

class ShopAtTheEnergyCap : public Shop, public ::testing::WithParamInterface<const char*> {};

// At 25 energy or more every energy button says so in the player's language, and neither asks,
// charges nor asks for a video.
TEST_P(ShopAtTheEnergyCap, ShowsTheMaximumInThePlayersLanguage) {
    struct Language {
        const char* code;
        const char* title;
        const char* caption;
        const char* button;
    };
    // Subscribed once, before the loops, so the zero expected at the end covers both energy levels
    // and both languages.
    utility::EventRecorder<> videos(Screen().OnVideoForEnergyRequest);
    // 25 is the cap itself and 31 lies above it. The higher value must also stay as it is: a
    // refusal may not trim it down to 25.
    for (const int energy : {25, 31})
        for (const Language& language :
             {Language{"en", "Maximized", "The maximum amount of energy is 25.", "OK"},
              Language{"es", "Maximizado", "No se puede tener más de 25 unidades de energía.", "Aceptar"}}) {
            SCOPED_TRACE(std::string(language.code) + " at " + std::to_string(energy));
            core::Localization::SetCurrentLanguage(language.code);
            // More than either pack costs, so the refusal can only come from the energy.
            Record().gems = 1000;
            Record().currentEnergy = energy;
            ASSERT_TRUE(PressOffer("Energy", GetParam()));
            ASSERT_EQ(TopDialog(), "MessageBoxPopup");
            EXPECT_EQ(Text("@MessageBoxPopup/Panel/Title"), language.title);
            EXPECT_EQ(Text("@MessageBoxPopup/Panel/Caption"), language.caption);
            EXPECT_EQ(Text("@MessageBoxPopup/Panel/Button/Label"), language.button);
            ASSERT_TRUE(Press("@MessageBoxPopup/Panel/Button"));
            EXPECT_EQ(TopDialog(), "none");
            EXPECT_EQ(Record().gems, 1000);
            EXPECT_EQ(Record().currentEnergy, energy);
            Run(20);
        }
    EXPECT_EQ(videos.Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopAtTheEnergyCap,
                         ::testing::Values("EnergyVideo", "EnergyMedium", "EnergyBig"),
                         [](const auto& testCase) { return std::string(testCase.param); });

// --- The video offers -----------------------------------------------------------------------

TEST_F(Shop, EachVideoOfferRaisesItsOwnRequestAndNothingElse) {
    utility::EventRecorder<> energy(Screen().OnVideoForEnergyRequest);
    utility::EventRecorder<> gems(Screen().OnVideoForGemsRequest);
    utility::EventRecorder<> health(Screen().OnVideoForHealthRequest);
    utility::EventRecorder<> revive(Screen().OnVideoForPuRequest);
    // One below the cap, the highest energy at which the energy video is still offered rather than
    // answered with the maximum message.
    Record().currentEnergy = 24;
    const core::PersistentData before = Record();
    struct Video {
        const char* tab;
        const char* card;
        // Refers to one of the four recorders above, so each row can check its own event by name
        // while the sum covers all of them.
        utility::EventRecorder<>& raised;
    };
    for (const Video& video : {Video{"Energy", "EnergyVideo", energy}, Video{"Capsules", "GemsVideo", gems},
                               Video{"Items", "HealVideo", health}, Video{"Items", "ReviveVideo", revive}}) {
        SCOPED_TRACE(video.card);
        // Taken before the press so that exactly one event may be added. By the third card the sum
        // is 2 and has to become 3, which together with the card's own count of 1 leaves no room
        // for a second event.
        const size_t total = energy.Count() + gems.Count() + health.Count() + revive.Count();
        ASSERT_TRUE(PressOffer(video.tab, video.card));
        EXPECT_EQ(video.raised.Count(), 1u);
        EXPECT_EQ(energy.Count() + gems.Count() + health.Count() + revive.Count(), total + 1);
        EXPECT_EQ(TopDialog(), "none");
    }
    // The button only raises the request; neither gems nor energy may change until something else
    // answers it.
    EXPECT_EQ(Record().gems, before.gems);
    EXPECT_EQ(Record().currentEnergy, before.currentEnergy) << "the advertisement manager grants";
}

TEST_F(Shop, BackRaisesItsEvent) {
    utility::EventRecorder<> back(Screen().OnBackButtonPress);
    ASSERT_TRUE(Press("Canvas/ShopScreen/BackButton"));
    EXPECT_EQ(back.Count(), 1u);
}

// --- Answers that come late -----------------------------------------------------------------

// Two questions open at once (the second asked before the first was answered) cannot spend the
// same gems twice: the later yes finds the balance gone.
TEST_F(Shop, EveryConfirmationChecksTheGemsAgain) {
    // Enough for one of the two offers but not for both, which is what makes the second answer a
    // conflict.
    Record().gems = 300;
    // The purchase methods are called directly, so two questions can open with no answer and no
    // frame in between.
    Screen().ItemHeal05Purchase();
    Screen().ItemRevive05Purchase();
    // Answers the question on top, which is the one asked last: the revives arrive while the heals
    // stay at 0.
    ASSERT_TRUE(Press("@YesNoPopup/Panel/YesButton"));
    EXPECT_EQ(Record().gems, 0);
    EXPECT_EQ(Record().plutoniumCapsules, 5);
    Run(20);  // the answered question goes
    ASSERT_EQ(TopDialog(), "YesNoPopup");
    // This is the remaining question, for the heals. It was asked at 300 gems but is answered at
    // 0, so it must end in the message and not in a negative balance.
    ASSERT_TRUE(Press("@YesNoPopup/Panel/YesButton"));
    ASSERT_EQ(TopDialog(), "MessageBoxPopup");
    EXPECT_EQ(Text("@MessageBoxPopup/Panel/Caption"), "This costs 300 gems but you only have 0.");
    EXPECT_EQ(Record().gems, 0);
    EXPECT_EQ(Record().lifeCapsules, 0);
}

TEST_F(Shop, AnEnergyPackConfirmedOnceTheCapIsReachedIsNotCharged) {
    Record().gems = 250;
    // Below the cap, so the question is asked; the refusal has to come from a second look at the
    // energy when yes is pressed.
    Record().currentEnergy = 20;
    ASSERT_TRUE(PressOffer("Energy", "EnergyBig"));
    Record().currentEnergy = 25;  // a video's energy came in meanwhile
    ASSERT_TRUE(Press("@YesNoPopup/Panel/YesButton"));
    ASSERT_EQ(TopDialog(), "MessageBoxPopup");
    EXPECT_EQ(Text("@MessageBoxPopup/Panel/Title"), "Maximized");
    EXPECT_EQ(Record().gems, 250);
    EXPECT_EQ(Record().currentEnergy, 25);
}

// The question lives on the dialog canvas, which outlasts the menu: a yes after the menu has gone
// still buys, and touches nothing of the menu.
TEST_F(Shop, AQuestionAnsweredAfterTheMenuHasGoneStillCompletesThePurchase) {
    Record().gems = 300;
    ASSERT_TRUE(PressOffer("Items", "Heal05"));
    // From here on the shop screen must not be touched through the fixture's accessors, because
    // the menu scene it belongs to is being replaced.
    engine.LoadScene(content::LogoSceneName);
    engine.Step(Frame);
    ASSERT_EQ(engine.activeScene().name(), content::LogoSceneName);
    ASSERT_TRUE(Press("@YesNoPopup/Panel/YesButton"));
    EXPECT_EQ(Record().gems, 0);
    EXPECT_EQ(Record().lifeCapsules, 5);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(Shop, ACapsuleWhoseDialogCannotBeMadeIsGrantedAllTheSame) {
    // Without its template the dialog cannot be created, which forces the purchase down the path
    // that grants the capsule directly.
    engine::TemplateRegistry::Remove("RewardCapsulePopup");
    Record().gems = 200;
    ASSERT_TRUE(PressOffer("Capsules", "CapsuleSmall"));
    ASSERT_TRUE(Press("@YesNoPopup/Panel/YesButton"));
    // The template registry is shared by all tests in the process, so the template goes back
    // before any check that could end this one.
    content::RegisterRewardDialogTemplates();
    EXPECT_EQ(Record().gems, 0);
    // Lower bounds suffice here, since the test has no dialog from which to read the capsule's
    // exact contents.
    EXPECT_GE(Record().lifeCapsules, 1) << "the small capsule holds heal and revive capsules";
    EXPECT_GE(Record().plutoniumCapsules, 1);
    EXPECT_GE(saves, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "granted without it"));
    ExpectTheBarShowsTheRecord();
}

// Holds full 32-bit counts because the rows go right up to the largest value and below zero.
struct CountCase {
    const char* name;
    const char* card;
    int price;
    std::int32_t heals, revives;  // held before
    std::int32_t expectedHeals, expectedRevives;
};

class ShopCount : public Shop, public ::testing::WithParamInterface<CountCase> {};

// A stored record can hold any count: what the shop adds never wraps past the largest count, and
// a count below 0 counts from 0.
TEST_P(ShopCount, NeverWrapsNorStaysBelowZero) {
    Record().gems = GetParam().price;
    Record().lifeCapsules = GetParam().heals;
    Record().plutoniumCapsules = GetParam().revives;
    ASSERT_TRUE(PressOffer("Items", GetParam().card));
    ASSERT_TRUE(Press("@YesNoPopup/Panel/YesButton"));
    EXPECT_EQ(Record().lifeCapsules, GetParam().expectedHeals);
    EXPECT_EQ(Record().plutoniumCapsules, GetParam().expectedRevives);
    // The price is taken in full even when the count is already at its largest and cannot grow.
    EXPECT_EQ(Record().gems, 0);
}

constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();

// Largest - 2 plus 5 would pass the limit by 3 and has to stop at Largest. A stored -3 counts as
// 0, so one heal gives 1 and not -2; likewise -10 plus ten revives gives 10 and not 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopCount,
    ::testing::Values(CountCase{"HealsNearTheLargestCount", "Heal05", 300, Largest - 2, 0, Largest, 0},
                      CountCase{"RevivesAtTheLargestCount", "Revive01", 100, 0, Largest, 0, Largest},
                      CountCase{"HealsBelowZero", "Heal01", 100, -3, 0, 1, 0},
                      CountCase{"RevivesBelowZero", "Revive10", 500, 0, -10, 0, 10}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// --- Tabs -----------------------------------------------------------------------------------

std::string Shown(const engine::CanvasGroup& group) {
    // Writes a group as one comparable text: the opacity cut to three decimals, then "+" only if
    // the group both reacts to input and blocks raycasts. Half faded without input reads "0.500-".
    return std::to_string(group.alpha()).substr(0, 5) +
           (group.interactable() && group.blocksRaycasts() ? "+" : "-");
}

// Compares channel by channel with a small tolerance, because interpolated floats need not match
// to the last bit.
void ExpectColor(engine::Color seen, engine::Color expected) {
    EXPECT_NEAR(seen.r, expected.r, 1e-5f);
    EXPECT_NEAR(seen.g, expected.g, 1e-5f);
    EXPECT_NEAR(seen.b, expected.b, 1e-5f);
    EXPECT_NEAR(seen.a, expected.a, 1e-5f);
}

// Frames of 0.05 s over a crossfade of 0.4 s: an eighth each frame.
TEST_F(Shop, ATabButtonCrossfadesTheTabsAndThePanelColourOnTheGameClock) {
    Screen().crossfadeTime = 0.4f;
    const auto& groups = Switcher().ChildrenCanvasGroups();
    // Index 0 is Capsules, the tab the shop opens on, and 2 is Items.
    const engine::Color from = Screen().rightPanelColorMap[0], to = Screen().rightPanelColorMap[2];
    ExpectColor(Screen().rightPanelBackground->color(), from);
    ASSERT_TRUE(Press("Canvas/ShopScreen/Categories/ItemsTab"));
    // No frame has run yet: the opacities are still those from before the press, but input is
    // already off on both tabs, so no card of the old tab can be bought during the fade.
    EXPECT_EQ(Shown(*groups[0]) + " " + Shown(*groups[2]), "1.000- 0.000-");
    EXPECT_FALSE(driver.CanReach(*driver.Find(std::string(Tabs) + "Capsules/GemsVideo")));
    // Four frames are 0.2 s of 0.4 s, so opacities and colour must both stand at one half.
    Run(4);
    EXPECT_EQ(Shown(*groups[0]) + " " + Shown(*groups[2]), "0.500- 0.500-");
    ExpectColor(Screen().rightPanelBackground->color(), engine::Color::Lerp(from, to, 0.5f));
    EXPECT_FALSE(driver.CanReach(*driver.Find(std::string(Tabs) + "Items/Heal01"))) << "no input mid-way";
    // Frame 7 is at 0.35 s and the old tab still counts as active; the index changes only with
    // frame 8, when the fade is complete.
    Run(3);
    EXPECT_EQ(Switcher().ActiveIndex(), 0);
    Run(1);
    EXPECT_EQ(Switcher().ActiveIndex(), 2);
    EXPECT_EQ(Shown(*groups[0]) + " " + Shown(*groups[1]) + " " + Shown(*groups[2]), "0.000- 0.000- 1.000+");
    ExpectColor(Screen().rightPanelBackground->color(), to);
    EXPECT_TRUE(driver.CanReach(*driver.Find(std::string(Tabs) + "Items/Heal01")));
}

TEST_F(Shop, PressingTheTabShownChangesNothing) {
    // Records switches as well as the colour, so a fade from the tab to itself would be noticed
    // even though it ends where it began.
    utility::EventRecorder<int> switched(Switcher().OnCanvasGroupSwitched);
    const engine::Color before = Screen().rightPanelBackground->color();
    ASSERT_TRUE(Press("Canvas/ShopScreen/Categories/CapsulesTab"));
    EXPECT_FALSE(Switcher().crossfading);
    Run(10);
    EXPECT_EQ(switched.Count(), 0u);
    EXPECT_EQ(Screen().rightPanelBackground->color(), before);
}

TEST_F(Shop, ChoosingATabDuringACrossfadeShowsTheOneChosenLast) {
    Screen().crossfadeTime = 0.4f;
    // Two different turns: back to the tab being left, and on to a third one.
    for (const char* last : {"CapsulesTab", "EnergyTab"}) {
        SCOPED_TRACE(last);
        // Sets the Capsules tab at once, so the second round starts from the same state as the
        // first.
        Screen().SwitchCanvasGroup(0);
        ASSERT_TRUE(Press("Canvas/ShopScreen/Categories/ItemsTab"));
        // Two frames are 0.1 s, a quarter of the fade, so the next press falls in the middle of
        // it.
        Run(2);
        ASSERT_TRUE(Press(std::string("Canvas/ShopScreen/Categories/") + last));
        // One second is longer than two whole fades of 0.4 s, so the result is final by the time
        // it is read.
        Run(20);
        const int chosen = std::string(last) == "CapsulesTab" ? 0 : 1;
        EXPECT_EQ(Switcher().ActiveIndex(), chosen);
        EXPECT_EQ(Shown(*Switcher().ChildrenCanvasGroups()[static_cast<size_t>(chosen)]), "1.000+");
        // The abandoned Items tab must be fully gone, not left at the opacity it had reached.
        EXPECT_EQ(Shown(*Switcher().ChildrenCanvasGroups()[2]), "0.000-");
        ExpectColor(Screen().rightPanelBackground->color(),
                    Screen().rightPanelColorMap[static_cast<size_t>(chosen)]);
    }
}

// Leaving the shop mid-way ends the tab's routines; the tab and colour chosen still hold.
TEST_F(Shop, ACrossfadeCutShortByLeavingTheShopEndsOnTheChosenTab) {
    // Longer than the 3 s run after leaving, so the final state checked below cannot come from the
    // fade simply running to its end.
    Screen().crossfadeTime = 5.0f;
    ASSERT_TRUE(Press("Canvas/ShopScreen/Categories/ItemsTab"));
    Run(2);
    Screens().SwitchToScreen(1);
    engine.RunFor(3.0, Frame);
    ASSERT_FALSE(Screen().gameObject().activeInHierarchy());
    EXPECT_EQ(Switcher().ActiveIndex(), 2);
    EXPECT_EQ(Shown(*Switcher().ChildrenCanvasGroups()[2]), "1.000+");
    ExpectColor(Screen().rightPanelBackground->color(), Screen().rightPanelColorMap[2]);
}

TEST_F(Shop, AColourCrossfadeCutShortByShowingTheShopAgainEndsOnTheTabsColour) {
    // After two frames the colour is a tenth of the way. With the routine ended by Show, it would
    // stay there unless the chosen tab's colour were set outright.
    Screen().crossfadeTime = 1.0f;
    ASSERT_TRUE(Press("Canvas/ShopScreen/Categories/EnergyTab"));
    Run(2);
    Screen().Show();  // as the navigator does; it ends the screen's routines
    Run(40);
    ExpectColor(Screen().rightPanelBackground->color(), Screen().rightPanelColorMap[1]);
    EXPECT_EQ(Switcher().ActiveIndex(), 1);
}

TEST_F(Shop, ATabChosenWhileTheShopIsHiddenIsSetAtOnceAndStaysForTheNextVisit) {
    Screens().SwitchToScreen(1);
    engine.RunFor(3.0, Frame);
    ASSERT_FALSE(Screen().gameObject().activeInHierarchy());
    // Calls the button's handler directly because the screen is inactive. The checks follow
    // without a frame, so neither tab nor colour may depend on a routine.
    Screen().CategoryButtonClick(1);
    EXPECT_EQ(Switcher().ActiveIndex(), 1);
    EXPECT_EQ(Shown(*Switcher().ChildrenCanvasGroups()[1]), "1.000+");
    ExpectColor(Screen().rightPanelBackground->color(), Screen().rightPanelColorMap[1]);
    // Coming back must keep the chosen tab and not return to the first; reaching a card proves
    // that its input is on as well.
    Screens().SwitchToScreen<ShopScreen>();
    Settle();
    EXPECT_EQ(Switcher().ActiveIndex(), 1);
    EXPECT_TRUE(driver.CanReach(*driver.Find(std::string(Tabs) + "Energy/EnergyBig")));
}

TEST_F(Shop, OnlyTheFourResourceElementsOfTheTopBarHaveATab) {
    // One value below the range and two just past the elements 0 to 3; each must give no tab
    // rather than a nearby one.
    for (const int element : {-1, 4, 5})
        EXPECT_EQ(ShopScreen::TabOfBarElement(element), std::nullopt) << element;
}

struct BarCase {
    const char* name;  // the top bar's element
    const char* tab;
};

class ShopFromTheTopBar : public Shop, public ::testing::WithParamInterface<BarCase> {};

// The element pressed on the top bar opens the tab of its resource, at once.
TEST_P(ShopFromTheTopBar, OpensTheTabOfTheResourcePressedAtOnce) {
    utility::EventRecorder<std::int32_t> pressed(Bar().OnBarElementButtonPressed);
    const int expected = TabIndex(GetParam().tab);
    // Moves to a different tab first, so the test cannot pass because the expected one was already
    // shown. For Items, index 2, this picks (2 + 1) % 3 = 0.
    Screen().SwitchCanvasGroup((expected + 1) % 3);
    ASSERT_TRUE(Press(std::string("Canvas/UpperBar/") + GetParam().name));
    ASSERT_EQ(pressed.Count(), 1u);
    // The test plays the listener's part itself: it turns the reported element into a tab and
    // hands that to the screen.
    const std::optional<int> tab = ShopScreen::TabOfBarElement(std::get<0>(pressed.Last()));
    ASSERT_EQ(tab, expected);
    Screen().SwitchCanvasGroup(*tab);
    // Unlike a tab button, this switch starts no crossfade, so index and colour are final without
    // running a frame.
    EXPECT_FALSE(Switcher().crossfading);
    EXPECT_EQ(Switcher().ActiveIndex(), expected);
    ExpectColor(Screen().rightPanelBackground->color(),
                Screen().rightPanelColorMap[static_cast<size_t>(expected)]);
}

// Heals and Revives lead to the same tab, which is why four elements map to three tabs.
INSTANTIATE_TEST_SUITE_P(Cases, ShopFromTheTopBar,
                         ::testing::Values(BarCase{"Energy", "Energy"}, BarCase{"Gems", "Capsules"},
                                           BarCase{"Heals", "Items"}, BarCase{"Revives", "Items"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(Shop, TheRefusedFightsDialogLeadsToTheShop) {
    // Leaves the shop first, so that ending up there can only be the work of the dialog's button.
    Screens().SwitchToScreen(1);
    Settle();
    ASSERT_TRUE(interface::InsufficientEnergyPopup::ShowForRefusedFight());
    ASSERT_TRUE(Press("@InsufficientEnergyPopup/Panel/ShopButton"));
    Settle();
    EXPECT_EQ(Screens().CurrentScreen(), &Screen());
}

}  // namespace
