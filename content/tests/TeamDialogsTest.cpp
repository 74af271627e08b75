/*
 * Drives the heal, revive and missing-capsule dialogs through a headless test engine and checks
 * what they show, what they spend and when they close. Each test starts from a freshly assigned
 * player record held by the game manager, and saves are counted in the fixture rather than sent to
 * storage. Tests show a popup, attach handlers or a hero, press buttons by path and step frames so
 * that closing can finish. Assertions then read the dialog, the record, or the team member passed
 * to the heal and revive calls.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "content/Scenes.h"
#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/model/GameTeamMember.h"
#include "core/model/PersistentData.h"
#include "core/services/Localization.h"
#include "framework/ads/AdsManager.h"
#include "framework/services/PlayerRecordStorage.h"
#include "interface/dialogs/HealPopup.h"
#include "interface/dialogs/NoItemsPopup.h"
#include "interface/dialogs/RevivePopup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/UiDriver.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"
#include "ui/PopupManager.h"

using interface::HealPopup;
using interface::NoItemsPopup;
using interface::RevivePopup;

namespace {

// A sixteenth of a second is exact in binary floating point, so summed frames do not drift: Run(1)
// makes exactly 16 steps.
constexpr float Frame = 1.0f / 16.0f;

// The shipped story team dialogs over the hub's catalogue and a fresh record.
class TeamDialogs : public ::testing::Test {
protected:
    // The engine and driver members are built before this body runs, so content registration
    // already has an engine. English is set again for each test, which undoes a language chosen by
    // an earlier one.
    TeamDialogs() {
        content::RegisterAll();
        core::Localization::Initialize();
        core::Localization::SetCurrentLanguage("en");
        // The callback holds this fixture's address, so it must be replaced before the fixture is
        // gone.
        core::GameManager::SetRecordSaver([this](const core::PersistentData&) { ++saves; });
        Record() = core::PersistentData();
    }
    ~TeamDialogs() override {
        // Shutdown comes first so that a save made while it runs still reaches the counter, not
        // the player storage restored on the next line.
        engine.Shutdown();
        core::GameManager::SetRecordSaver(&VorquelEntity::PlayerRecordStorage::SaveRecord);
    }

    core::PersistentData& Record() { return core::GameManager::Instance()->PersistentData(); }
    ui::PopupManager& Dialogs() { return *ui::PopupManager::Instance(); }
    // Needs a catalogue with at least one entry, since front() on an empty list is undefined.
    // Returns a reference, which lets tests compare heroes by address.
    core::GameCharacter& FirstHero() {
        core::CharacterManager& catalogue = *core::GameManager::Instance()->CharacterManager();
        return catalogue.GetCharacter(catalogue.GetAllIdentifiers().front());
    }
    // Rounds up to whole frames: Run(0.1f) steps twice, covering 0.125 seconds. Zero steps
    // nothing.
    void Run(float seconds) {
        for (float run = 0; run < seconds; run += Frame) engine.Step(Frame);
    }
    // A wrong path gives a readable mismatch instead of reading an empty optional.
    std::string Text(const char* path) const { return driver.TextOf(path).value_or("<no label>"); }

    testsupport::LogCapture log{true};
    testsupport::TestEngine engine;
    engine::UiDriver driver{engine};
    int saves = 0;
};

TEST_F(TeamDialogs, TheHealQuestionShowsTheHerosPortraitAndWithoutAHeroNone) {
    HealPopup* dialog = Dialogs().ShowPopup<HealPopup>();
    ASSERT_NE(dialog, nullptr);
    dialog->SetCharacterData(&FirstHero());
    EXPECT_EQ(dialog->CharacterData(), &FirstHero());
    EXPECT_EQ(dialog->characterImage->CharacterSprite(), FirstHero().Portrait());
    EXPECT_EQ(dialog->characterImage->CharacterColor().a, 1.0f);
    EXPECT_EQ(Text("@HealPopup/Panel/Title"), "Heal this hero?");
    EXPECT_EQ(Text("@HealPopup/Panel/AcceptButton/Label"), "Heal");

    dialog->SetCharacterData(nullptr);
    // Without a hero the picture stays in place but turns fully transparent.
    EXPECT_EQ(dialog->characterImage->CharacterColor().a, 0.0f);
    EXPECT_EQ(log.Count(engine::LogType::Error), 0);
}

TEST_F(TeamDialogs, TheReviveQuestionShowsTheHerosPortraitAndLevel) {
    core::GameCharacter& hero = FirstHero();
    // If the unlock returns false, the level is written directly into the hero's existing data, so
    // both paths are meant to end at level 3.
    if (!Record().UnlockCharacter(hero.Identifier(), 3))
        Record().GetCharacterData(hero.Identifier())->level = 3;
    RevivePopup* dialog = Dialogs().ShowPopup<RevivePopup>();
    ASSERT_NE(dialog, nullptr);
    dialog->SetCharacterData(&hero);
    EXPECT_EQ(dialog->characterImage->CharacterSprite(), hero.Portrait());
    int earned = 0;
    // Counts the stars whose sprite is the obtained one; a level 3 hero must show three.
    for (const auto& star : dialog->characterImage->StarImages())
        earned += star->sprite() == dialog->characterImage->obtainedStar;
    EXPECT_EQ(earned, 3);
    EXPECT_EQ(Text("@RevivePopup/Panel/AcceptButton/Label"), "Revive");
}

TEST_F(TeamDialogs, PressingTheHeroPictureOfAQuestionReachesNoHeroScreen) {
    int presses = 0;
    // The event is static, so a press on any character button would be counted, whichever dialog
    // owns it.
    const utility::Connection listening =
        interface::CharacterButton::OnPointerUp().Subscribe([&](core::GameCharacter&) { ++presses; });
    HealPopup* dialog = Dialogs().ShowPopup<HealPopup>();
    ASSERT_NE(dialog, nullptr);
    dialog->SetCharacterData(&FirstHero());
    // Linking a hero first means a count of zero cannot be explained by a button that has no hero
    // to report.
    dialog->characterImage->SetLinkedCharacter(&FirstHero());
    dialog->characterImage->CallEvent();
    EXPECT_EQ(presses, 0);
}

// Two questions may be open at once (two quick taps on a bar); the capsule is checked again when
// each is confirmed, so the last capsule heals once.
TEST_F(TeamDialogs, TwoHealQuestionsOverTheLastCapsuleHealOnce) {
    Record().lifeCapsules = 1;
    core::GameTeamMember member(FirstHero().Identifier(), 0.2f);
    int refused = 0;
    for (int i = 0; i < 2; ++i) {
        HealPopup* dialog = Dialogs().ShowPopup<HealPopup>();
        ASSERT_NE(dialog, nullptr);
        // Both handlers refer to the same member and counter, which outlive the presses below.
        // Heal returning false counts as a refusal.
        dialog->OnPopupAccept += [&] {
            if (!HealPopup::Heal(Record(), member)) ++refused;
        };
    }
    ASSERT_TRUE(driver.Press("@HealPopup/Panel/AcceptButton"));
    // Lets the accepted dialog finish closing, so the same path then reaches the other one.
    Run(1);
    ASSERT_TRUE(driver.Press("@HealPopup/Panel/AcceptButton"));
    Run(1);
    // One heal adds 0.5, taking 0.2 to 0.7; a second would have moved the ratio past that.
    EXPECT_FLOAT_EQ(member.HealthRatio(), 0.7f);
    EXPECT_EQ(Record().lifeCapsules, 0);
    EXPECT_EQ(refused, 1);
    EXPECT_FALSE(Dialogs().HasPopup<HealPopup>());
}

TEST_F(TeamDialogs, ClosingAQuestionSpendsNothing) {
    Record().plutoniumCapsules = 2;
    core::GameTeamMember member(FirstHero().Identifier(), 0.0f);
    RevivePopup* dialog = Dialogs().ShowPopup<RevivePopup>();
    ASSERT_NE(dialog, nullptr);
    // Would revive the member and use a capsule if closing also raised the accept event, so the
    // unchanged values below show that it did not.
    dialog->OnPopupAccept += [&] { (void)RevivePopup::Revive(Record(), member); };
    ASSERT_TRUE(driver.Press("@RevivePopup/Panel/CloseButton"));
    Run(1);
    EXPECT_EQ(member.HealthRatio(), 0.0f);
    EXPECT_EQ(Record().plutoniumCapsules, 2);
}

// One row of the table below. The name becomes part of the test name, so it must be unique and
// made of letters, digits or underscores; revive picks which way the dialog is opened.
struct NoItemsCase {
    const char* name;
    bool revive;
    const char* language;
    const char* caption;
    const char* placement;
};

class NoItems : public TeamDialogs, public ::testing::WithParamInterface<NoItemsCase> {};

TEST_P(NoItems, OffersTheVideoOfTheMissingCapsuleAndClosesLeavingTheGrantToTheAdvertisements) {
    // Must precede showing the dialog, whose caption is compared in this language.
    core::Localization::SetCurrentLanguage(GetParam().language);
    engine.CreateGameObject("Ads").AddComponent<VorquelEntity::AdsManager>();
    engine.Step(Frame);
    NoItemsPopup* dialog = GetParam().revive ? NoItemsPopup::ShowForRevive() : NoItemsPopup::ShowForHeal();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->CaptionText(), GetParam().caption);
    EXPECT_EQ(dialog->RewardId(), GetParam().placement);

    ASSERT_TRUE(driver.Press("@NoItemsPopup/Panel/VideoButton"));
    EXPECT_EQ(VorquelEntity::AdsManager::Instance()->RewardIdentifier(), GetParam().placement);
    // Checked straight after the press, with no Run in between, while the dialog pointer is still
    // usable.
    EXPECT_TRUE(dialog->IsClosing());
    EXPECT_EQ(Record().lifeCapsules, 0) << "only a watched video brings a capsule";
    EXPECT_EQ(Record().plutoniumCapsules, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoItems,
    ::testing::Values(NoItemsCase{"HealInEnglish", false, "en",
                                  "You have no heal capsules left. Watch a video to get one!", "heal"},
                      NoItemsCase{"ReviveInEnglish", true, "en",
                                  "You have no revive capsules left. Watch a video to get one!", "revive"},
                      NoItemsCase{"ReviveInSpanish", true, "es",
                                  "No te quedan cápsulas de reanimación. ¡Mira un vídeo para conseguir una!",
                                  "revive"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(TeamDialogs, ARewardHandedToTheNoItemsDialogGrantsOnlyItsOwnCapsulesAndSaves) {
    NoItemsPopup* dialog = NoItemsPopup::ShowForHeal();
    ASSERT_NE(dialog, nullptr);
    // An unrelated reward id must neither save nor close the dialog.
    dialog->OnRewardFromVideoReceived("energy");
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(dialog->IsClosing());
    // The grant follows the id passed in, not how the dialog was opened: this one was shown for
    // healing, yet "revive" adds a plutonium capsule and leaves life capsules at 0.
    dialog->OnRewardFromVideoReceived("revive");
    EXPECT_EQ(Record().plutoniumCapsules, 1);
    EXPECT_EQ(Record().lifeCapsules, 0);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(dialog->IsClosing());
}

}  // namespace
