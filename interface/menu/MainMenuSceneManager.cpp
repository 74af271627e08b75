/*
 * Runs the main menu: it connects the screens' buttons to navigation, dialogs, fights, the story
 * and training, and saves the player's record after changes. Awake subscribes to the managers,
 * wires the screens, picks the first one and starts the background checks. Fights are asked for
 * through the fight, survival or story manager, whose events come back to one ready and one failed
 * handler. Training is polled: a coroutine asks for the time and the answer may complete it.
 * Answers that need this object later hold a reference and test it first, because the scene may be
 * gone by then.
 */
#include "interface/menu/MainMenuSceneManager.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/catalog/GameStage.h"
#include "core/catalog/StageManager.h"
#include "core/fight/FightManager.h"
#include "core/lan/GameClient.h"
#include "core/lan/GameHost.h"
#include "core/model/PersistentData.h"
#include "core/modes/StoryChapter.h"
#include "core/modes/StoryModeManager.h"
#include "core/modes/SurvivalModeManager.h"
#include "core/services/AudioManager.h"
#include "core/services/Localization.h"
#include "core/services/TimeManager.h"
#include "core/services/TimeManagerResult.h"
#include "framework/ads/AdsManager.h"
#include "framework/services/AchievementIdentifiers.h"
#include "framework/services/AchievementsManager.h"
#include "framework/services/StorageManager.h"
#include "framework/services/SwitchToAuthManager.h"
#include "framework/services/VorquelUnit.h"
#include "framework/storage/StorageAdapterRequestResult.h"
#include "framework/storage/StoragePayload.h"
#include "interface/dialogs/CharacterUnlockPopup.h"
#include "interface/dialogs/InternetCheckPopup.h"
#include "interface/dialogs/LevelUpPopup.h"
#include "interface/dialogs/SettingsPopup.h"
#include "interface/dialogs/TrainingOccupiedPopup.h"
#include "interface/dialogs/TrainingSkipPopup.h"
#include "interface/screens/CharacterPickScreen.h"
#include "interface/screens/CharacterTrainScreen.h"
#include "interface/screens/CollectionScreen.h"
#include "interface/screens/GymScreen.h"
#include "interface/screens/MainScreen.h"
#include "interface/screens/ShopScreen.h"
#include "interface/screens/SplashScreen.h"
#include "interface/screens/StagePickScreen.h"
#include "interface/screens/StoryChapterProgressScreen.h"
#include "interface/screens/StoryChapterSelectionScreen.h"
#include "interface/screens/StoryVictoryScreen.h"
#include "interface/screens/TeamPickScreen.h"
#include "interface/screens/VersusMenuScreen.h"
#include "interface/widgets/UpperBarDecoration.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/fightengine/FightEngine.h"
#include "ui/MessageBoxPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/YesNoPopup.h"
#include "utility/Format.h"
#include "utility/Random.h"
#include "utility/RandomUtil.h"
#include "utility/StringExtensions.h"

namespace interface {

namespace {

using core::Localization;

// The versus foe is as strong as the player's hero three times in five, one level stronger twice.
constexpr std::array<std::int32_t, 5> FoeLevelBonus{0, 0, 0, 1, 1};

void LogError(const std::string& text) {
    engine::Log::Error(std::string(MainMenuSceneManager::LogName) + " " + text);
}

// Counts every reachability other than NotReachable as a network, whatever its kind.
bool HasNetwork() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

ui::PopupManager* Popups() {
    return ui::PopupManager::Instance();
}

// The catalogue entry of the hero, or nullptr when the catalogue lacks it.
core::GameCharacter* FindHero(core::GameManager& hub, std::int32_t identifier) {
    // Availability is tested first, so GetCharacter is asked only for identifiers the catalogue
    // holds. The pointer refers to the catalogue's own entry: callers must not delete it.
    core::CharacterManager* catalogue = hub.CharacterManager();
    return catalogue && catalogue->IsCharacterAvailable(identifier) ? &catalogue->GetCharacter(identifier)
                                                                    : nullptr;
}

// The screen of the navigator, or nullptr and an error naming it: the menu's editor data must
// hold every screen the controller wires.
template <class T>
T* RequireScreen(const ui::ScreenManager& screens, const char* name) {
    // Callers test the result and skip only the wiring of the screen that is missing, so one gap
    // in the editor data leaves the other screens working.
    T* screen = screens.GetScreenOfType<T>();
    if (!screen) LogError(std::string("The menu has no ") + name + "; its events are not wired.");
    return screen;
}

}  // namespace

// ---- Start-up and end -----------------------------------------------------------------------

void MainMenuSceneManager::Awake() {
    // Subscribing comes first, so that events raised by the steps below already find their
    // handlers.
    SubscribeToEvents();
    // A fight left behind may have queued actions that the next fight must not replay.
    engine().Service<fightengine::FightEngine>().ClearPendingSynchronisedActions();
    SaveRecord();
    // Applied before the menu music starts, so a player who switched music off does not hear the
    // beginning of the track.
    ApplyAudioSwitches();
    if (VorquelEntity::AdsManager* ads = VorquelEntity::AdsManager::Instance()) ads->ShowBanner();
    core::AudioManager::PlayMusic(menuMusic);
    // Without a navigator only the screens are lost: the LAN shutdown, the level-ups, the training
    // poll and the two network checks below still run.
    if (ui::ScreenManager* screens = ui::ScreenManager::Instance()) {
        SubscribeToScreens(*screens);
        SetInitialScreen(*screens);
    } else {
        LogError("The scene has no screen navigator; the menu's screens are not wired.");
    }
    ShutDownLan();
    // Settles level-ups that were already due when the menu loaded. OnTrainingCompleteClosed calls
    // the same method again once a finished training has paid its points.
    ManageLevelUps();
    StartCoroutine(StartCheckingTrainedCharacter());
    OfferCloudSave();
    CheckNetwork();
}

// The music is stopped only if the application is not quitting and an audio manager can still be
// found. During a quit or a scene change that manager may be destroyed before this object, and the
// static call would then have nothing to act on.
void MainMenuSceneManager::OnDestroy() {
    if (!core::AudioManager::IsApplicationQuitting() && engine().FindObjectOfType<core::AudioManager>())
        core::AudioManager::StopMusic();
    UnsubscribeToEvents();
}

// Connects the storage's save report and both outcomes of a fight request. The fight, survival and
// story managers share one pair of handlers, since the menu reacts alike whichever of them
// prepared the fight. A missing manager is skipped without a log; a missing hub ends the method
// after the storage part.
void MainMenuSceneManager::SubscribeToEvents() {
    auto on = [this](auto& event, auto handler) {
        managerConnections.push_back(event.Subscribe(std::move(handler)));
    };
    if (VorquelEntity::StorageManager* storage = VorquelEntity::VorquelUnit::Storage())
        on(storage->OnSave,
           [this](VorquelEntity::IStorageAdapter& adapter, VorquelEntity::StorageAdapterRequestResult result,
                  const VorquelEntity::StoragePayload& payload) {
               OnGameSaveSuccess(adapter, result, payload);
           });
    core::GameManager* hub = Hub();
    if (!hub) return;
    // Both lambdas are passed to on by value, so each subscription gets its own copy and the
    // std::move inside on empties just that copy. This is why they can be used again for the next
    // manager.
    auto ready = [this] { OnFightPreparationReadied(); };
    auto failed = [this](const std::string& message) { OnFightPreparationFailed(message); };
    if (core::FightManager* fights = hub->FightManager()) {
        on(fights->OnFightPreparationReady, ready);
        on(fights->OnFightPreparationFail, failed);
    }
    if (core::SurvivalModeManager* survival = hub->SurvivalModeManager()) {
        on(survival->OnFightRequestSuccess, ready);
        on(survival->OnFightRequestFail, failed);
    }
    if (core::StoryModeManager* story = hub->StoryModeManager()) {
        on(story->OnFightRequestSuccess, ready);
        on(story->OnFightRequestFail, failed);
    }
}

void MainMenuSceneManager::UnsubscribeToEvents() {
    // These handlers capture this, so they must not be called once this object is destroyed.
    managerConnections.clear();
}

// Carries the record's two switches to both sound systems, which express them differently: the
// audio manager takes mute flags, hence the negation, and the fight engine takes volumes. With
// music off that means SetMusicMuted(true) and a volume of 0. Without a record both systems keep
// what they have.
void MainMenuSceneManager::ApplyAudioSwitches() {
    const core::PersistentData* record = Record();
    if (!record) return;
    core::AudioManager::SetMusicMuted(!record->musicOn);
    fightengine::FightEngine& fightEngine = engine().Service<fightengine::FightEngine>();
    fightEngine.SetMusicVolume(record->musicOn ? 1.0f : 0.0f);
    fightEngine.SetSoundVolume(record->soundOn ? 1.0f : 0.0f);
    // The sound switch silences the menu's own effects as well, as the settings dialog's does.
    core::AudioManager::SetAmbientSoundMuted(!record->soundOn);
    core::AudioManager::SetEffectSoundMuted(!record->soundOn);
}

// Wires each screen on its own. Handlers that only navigate are written in place and play uiBeep
// on the way forward and uiBack on the way back, apart from the splash with its uiContinue;
// handlers that decide something are methods of their own. The connections go to a separate list
// from those of the managers.
void MainMenuSceneManager::SubscribeToScreens(ui::ScreenManager& screens) {
    auto on = [this](auto& event, auto handler) {
        screenConnections.push_back(event.Subscribe(std::move(handler)));
    };
    if (auto* splash = RequireScreen<SplashScreen>(screens, "SplashScreen"))
        on(splash->OnPointerUp, [this] {
            SwitchTo<MainScreen>();
            Play(uiContinue);
        });
    if (auto* home = RequireScreen<MainScreen>(screens, "MainScreen")) {
        on(home->OnVersusModeButtonPress, [this] {
            SwitchTo<VersusMenuScreen>();
            Play(uiBeep);
        });
        on(home->OnStoryModeButtonPress, [this] {
            SwitchTo<StoryChapterSelectionScreen>();
            Play(uiBeep);
        });
        on(home->OnTrainingModeButtonPress, [this] {
            SwitchTo<GymScreen>();
            Play(uiBeep);
        });
        on(home->OnCollectionButtonPress, [this] {
            SwitchTo<CollectionScreen>();
            Play(uiBeep);
        });
    }
    if (auto* versus = RequireScreen<VersusMenuScreen>(screens, "VersusMenuScreen")) {
        on(versus->OnSurvivalButtonPressed, [this] {
            // The mode is stored before the team pick opens, because that screen's back and
            // continue handlers branch on it.
            if (core::GameManager* hub = Hub()) hub->gameMode = core::PlayMode::Survival;
            SwitchTo<TeamPickScreen>();
            Play(uiBeep);
        });
        on(versus->OnArcadeButtonPressed, [this] {
            // Versus makes the hero pick's continue button lead to the stage pick, where Practice
            // would ask for a fight at once.
            if (core::GameManager* hub = Hub()) hub->gameMode = core::PlayMode::Versus;
            SwitchTo<CharacterPickScreen>();
            Play(uiBeep);
        });
        on(versus->OnMultiplayerHostRequest, [this] { OnMultiplayerRequested(true); });
        on(versus->OnMultiplayerClientRequest, [this] { OnMultiplayerRequested(false); });
        on(versus->OnBackButtonPressed, [this] {
            SwitchTo<MainScreen>();
            Play(uiBack);
        });
    }
    if (auto* chapters = RequireScreen<StoryChapterSelectionScreen>(screens, "StoryChapterSelectionScreen")) {
        on(chapters->OnBackButtonPress, [this] {
            SwitchTo<MainScreen>();
            Play(uiBack);
        });
        on(chapters->OnContinueConfirm,
           [this](core::StoryChapter& chapter) { OnStoryChapterSelectionScreen_ContinueConfirmed(chapter); });
    }
    if (auto* map = RequireScreen<StoryChapterProgressScreen>(screens, "StoryChapterProgressScreen")) {
        on(map->OnReturnButtonPress, [this] {
            SwitchTo<MainScreen>();
            Play(uiBack);
        });
        on(map->OnBattleButtonPress, [this] { OnStoryChapterProgressScreen_BattleButtonPressed(); });
        // The map reports only that the chapter is over; whether it was won, lost or was the last
        // one is worked out from the record and the team in the handler.
        on(map->OnCurrentStoryChapterEnd, [this] { OnStoryChapterProgressCurrent_StoryChapterEnded(); });
    }
    if (auto* collection = RequireScreen<CollectionScreen>(screens, "CollectionScreen")) {
        on(collection->OnUnlockButtonPress,
           [this](std::int32_t hero) { CollectionScreen_OnUnlockButtonPressed(hero); });
        on(collection->OnBackButtonPress, [this] {
            SwitchTo<MainScreen>();
            Play(uiBack);
        });
    }
    if (auto* gym = RequireScreen<GymScreen>(screens, "GymScreen")) {
        on(gym->OnPracticeButtonPressed, [this] {
            // Shares the hero pick with the arcade button. The mode stored here is all that tells
            // the two apart afterwards.
            if (core::GameManager* hub = Hub()) hub->gameMode = core::PlayMode::Practice;
            SwitchTo<CharacterPickScreen>();
            Play(uiBeep);
        });
        on(gym->OnTrainButtonPressed, [this] { GymScreen_OnTrainButtonPressed(); });
        on(gym->OnTrainSkipButtonPressed, [this] { GymScreen_OnTrainSkipButtonPressed(); });
        on(gym->OnBackButtonPressed, [this] {
            SwitchTo<MainScreen>();
            Play(uiBack);
        });
    }
    if (auto* train = RequireScreen<CharacterTrainScreen>(screens, "CharacterTrainScreen")) {
        on(train->OnBackButtonPress, [this] {
            SwitchTo<GymScreen>();
            Play(uiBack);
        });
        on(train->OnTrainButtonPress,
           [this](std::int32_t hero) { CharacterTrainScreen_OnTrainButtonPressed(hero); });
    }
    if (auto* victory = RequireScreen<StoryVictoryScreen>(screens, "StoryVictoryScreen"))
        on(victory->OnContinuePress, [this] { StoryVictoryScreen_OnContinuePress(); });
    if (auto* pick = RequireScreen<CharacterPickScreen>(screens, "CharacterPickScreen")) {
        on(pick->OnBackButtonPress, [this] { CharacterPickScreen_OnBackButtonPressed(); });
        on(pick->OnContinueButtonPress,
           [this](std::int32_t hero) { CharacterPickScreen_OnContinueButtonPressed(hero); });
    }
    if (auto* team = RequireScreen<TeamPickScreen>(screens, "TeamPickScreen")) {
        on(team->OnBackButtonPress, [this] { OnTeamScreenBackButtonPressed(); });
        on(team->OnContinueButtonPress,
           [this](const std::vector<std::int32_t>& heroes) { OnTeamScreenContinueButtonPressed(heroes); });
    }
    if (auto* stage = RequireScreen<StagePickScreen>(screens, "StagePickScreen")) {
        on(stage->OnBackButtonPress, [this] {
            SwitchTo<CharacterPickScreen>();
            Play(uiBack);
        });
        on(stage->OnContinueButtonPress,
           [this](std::int32_t stageId) { StagePickScreen_OnContinueButtonPressed(stageId); });
    }
    if (auto* shop = RequireScreen<ShopScreen>(screens, "ShopScreen")) {
        on(shop->OnBackButtonPress, [this] {
            // The shop opens from the upper bar, not from one fixed screen, so back returns to the
            // previous screen instead of a named one.
            if (ui::ScreenManager* navigator = ui::ScreenManager::Instance())
                navigator->SwitchToPreviousScreen();
            Play(uiBack);
        });
        // The advertisement manager grants each video's item and saves.
        auto video = [](const char* placement) {
            // Builds one handler for each placement. Capturing the bare pointer is enough, because
            // the arguments below are string literals, which live as long as the program.
            return [placement] {
                if (VorquelEntity::AdsManager* ads = VorquelEntity::AdsManager::Instance())
                    ads->ShowRewardedVideo(placement);
            };
        };
        on(shop->OnVideoForEnergyRequest, video("energy"));
        on(shop->OnVideoForGemsRequest, video("gems"));
        on(shop->OnVideoForPuRequest, video("mm_puCapsule"));
        on(shop->OnVideoForHealthRequest, video("mm_healthcapsule"));
    }
    // The bar is a decoration and not a screen, so RequireScreen cannot look it up and its absence
    // is logged here.
    if (auto* bar = screens.GetDecorationOfType<UpperBarDecoration>()) {
        on(bar->OnBarElementButtonPressed, [this](std::int32_t index) { OnBarElementButtonPressed(index); });
        on(bar->OnSettingsButtonPressed, [this] { OnSettingsButtonPressed(); });
        on(bar->OnShopButtonPressed, [this] {
            SwitchTo<ShopScreen>();
            Play(uiBeep);
        });
    } else {
        LogError("The menu has no UpperBarDecoration; its events are not wired.");
    }
}

// Opens the screen named by mainMenuInitialScreen on the game manager, a value that has to be set
// before the menu loads; OnNextChapterRequested does so with StoryProgress. Without a hub no
// initial screen is set.
void MainMenuSceneManager::SetInitialScreen(ui::ScreenManager& screens) {
    const core::GameManager* hub = Hub();
    if (!hub) return;
    switch (hub->mainMenuInitialScreen) {
        case core::GameScreen::Splash:
            screens.SetInitialScreen<SplashScreen>();
            break;
        case core::GameScreen::Main:
            screens.SetInitialScreen<MainScreen>();
            break;
        case core::GameScreen::CharacterSelection:
            screens.SetInitialScreen<CharacterPickScreen>();
            break;
        case core::GameScreen::TeamSelection:
            screens.SetInitialScreen<TeamPickScreen>();
            break;
        case core::GameScreen::StoryChapterSelection:
            screens.SetInitialScreen<StoryChapterSelectionScreen>();
            break;
        case core::GameScreen::StoryProgress:
            // The map is filled from the story manager before it becomes the initial screen, so
            // that it opens on the current chapter with no node selected from before.
            if (auto* map = screens.GetScreenOfType<StoryChapterProgressScreen>()) {
                map->UpdateFromStoryModeManager();
                map->ResetSelectionStatus();
            }
            screens.SetInitialScreen<StoryChapterProgressScreen>();
            break;
    }
}

// Ends both LAN roles without asking isNetworkHost which of them this device had, so nothing of an
// online game carries on behind the menu.
void MainMenuSceneManager::ShutDownLan() {
    core::GameManager* hub = Hub();
    if (!hub) return;
    if (core::GameHost* host = hub->GameHost()) host->Deinitialize();
    if (core::GameClient* client = hub->GameClient()) client->Deinitialize();
}

// Offers cloud saving no more than once per switcher. The time counts from the start of the
// program and not of this scene, and the test runs only in Awake: a menu reached within
// CloudOfferSeconds makes no offer, while a later return to the menu can still make it.
void MainMenuSceneManager::OfferCloudSave() {
    if (engine().time().realtimeSinceStartup <= CloudOfferSeconds || !HasNetwork()) return;
    VorquelEntity::SwitchToAuthManager* switcher = VorquelEntity::SwitchToAuthManager::Instance();
    if (!switcher || switcher->alreadyAsked) return;
    // Set before the check begins, so the next menu does not ask again even if this check has not
    // finished or has failed.
    switcher->alreadyAsked = true;
    switcher->CheckIfConnectedToAuth();
}

// The counterpart of OfferCloudSave: it acts only when there is no network. A start-up time equal
// to the limit still counts as too early, and the dialog is not tied to a flag, so a later menu
// load without a network shows it again.
void MainMenuSceneManager::CheckNetwork() {
    if (engine().time().realtimeSinceStartup <= NoNetworkDialogSeconds || HasNetwork()) return;
    if (ui::PopupManager* popups = Popups()) popups->ShowPopup<InternetCheckPopup>();
}

// ---- Level-ups and the training poll ----------------------------------------------------------

void MainMenuSceneManager::ManageLevelUps() {
    core::PersistentData* record = Record();
    if (!record) return;
    // The list holds the heroes that gained a level. When it is empty no coroutine starts, and so
    // the save at that coroutine's end does not happen either.
    std::vector<int> promoted = record->PromoteCharacters();
    if (promoted.empty()) return;
    StartCoroutine(StartShowingLeveledUpCharacters(std::move(promoted)));
}

// Shows one dialog per promoted hero, one after the other, and waits until each is closed before
// the next opens. A hero or a dialog that cannot be had is logged and skipped, so the remaining
// heroes still get theirs. The list is taken by value on purpose: the routine goes on after its
// caller has returned, and a reference would then dangle.
engine::Routine MainMenuSceneManager::StartShowingLeveledUpCharacters(std::vector<int> heroes) {
    for (const int identifier : heroes) {
        // Looked up anew on each round, because many frames may pass while the previous dialog is
        // open and pointers from before the wait need not be valid any more.
        core::GameManager* hub = Hub();
        core::GameCharacter* hero = hub ? FindHero(*hub, identifier) : nullptr;
        if (!hero) {
            LogError("The promoted hero " + std::to_string(identifier) +
                     " is not in the catalogue; its level-up is not shown.");
            continue;
        }
        ui::PopupManager* popups = Popups();
        LevelUpPopup* dialog = popups ? popups->ShowPopup<LevelUpPopup>() : nullptr;
        if (!dialog) {
            LogError("The level-up dialog of hero " + std::to_string(identifier) + " could not be opened.");
            continue;
        }
        const core::PersistentCharacterData* data = hub->PersistentData().GetCharacterData(identifier);
        // A hero without saved data is shown with level 0 instead of ending the routine.
        const int level = data ? data->level : 0;
        dialog->SetCharacterPortrait(hero->Portrait());
        dialog->SetLevelText(Localization::GetStringFormatted(Localization::CurrentLanguage(),
                                                              "Popup.LevelUp.Title",
                                                              Localization::Arguments(hero->Name(), level)));
        dialog->SetLevelDisplay(level);
        // Tied to the level on display, which must be exactly 5. The services and their current
        // adapter may both be absent; the achievement is then left out and the dialog shows as
        // usual.
        if (level == 5)
            if (VorquelEntity::AchievementsManager* achievements = VorquelEntity::VorquelUnit::Achievements())
                if (VorquelEntity::AchievementsAdapter* adapter = achievements->Current())
                    adapter->UnlockAchievement(VorquelEntity::AchievementIdentifiers::LevelFiveHero());
        // The reference tests false once the dialog has been destroyed, which is what ends the
        // wait; a plain pointer could not tell. It is captured by value because the condition is
        // evaluated again in later frames.
        const engine::Ref<LevelUpPopup> open(dialog);
        co_await engine::WaitUntil([open] { return !open; });
    }
    SaveRecord();
}

// Asks for the time as soon as the menu starts and again after each pause of TrainingPollSeconds,
// but only while a hero is in training, that is while the identifier is 0 or more. It merely sends
// the question: OnTrainingCheckAnswered decides whether the training is over.
engine::Routine MainMenuSceneManager::StartCheckingTrainedCharacter() {
    for (;;) {
        core::GameManager* hub = Hub();
        core::TimeManager* time = hub ? hub->TimeManager() : nullptr;
        if (time && hub->PersistentData().trainingCharacterIdentifier >= 0)
            // The answer may come after this menu has gone (another scene, a fight): it is dropped then.
            time->RequestTimeWithCallback(
                [self = engine::Ref<MainMenuSceneManager>(this)](core::TimeManagerResult answer) {
                    if (MainMenuSceneManager* live = self.Get()) live->OnTrainingCheckAnswered(answer);
                });
        // Stands outside the if, so the endless loop also gives up control when no training runs;
        // otherwise it would never return to the engine. Real time keeps the poll's pace
        // independent of the game's time scale.
        co_await engine::WaitForSecondsRealtime(TrainingPollSeconds);
    }
}

// ---- Navigation -----------------------------------------------------------------------------

template <class Screen>
void MainMenuSceneManager::SwitchTo() {
    if (ui::ScreenManager* screens = ui::ScreenManager::Instance()) screens->SwitchToScreen<Screen>();
}

void MainMenuSceneManager::Play(const engine::AudioClip& clip) {
    core::AudioManager::PlaySoundEffect(clip);
}

// Switched off when a hero or stage is confirmed, so that a second press cannot ask for another
// fight meanwhile. OnFightPreparationFailed switches it on again; after a success the fight loader
// scene takes over.
void MainMenuSceneManager::SetInteractable(bool value) {
    if (ui::ScreenManager* screens = ui::ScreenManager::Instance()) screens->SetInteractable(value);
}

void MainMenuSceneManager::CharacterPickScreen_OnBackButtonPressed() {
    const core::GameManager* hub = Hub();
    // Without a hub the mode counts as Story, which none of the tests below name, so back leads to
    // the main screen.
    const core::PlayMode mode = hub ? hub->gameMode : core::PlayMode::Story;
    if (mode == core::PlayMode::Survival || mode == core::PlayMode::Versus || mode == core::PlayMode::Online)
        SwitchTo<VersusMenuScreen>();
    else if (mode == core::PlayMode::Practice)
        SwitchTo<GymScreen>();
    else
        SwitchTo<MainScreen>();
    Play(uiBack);
}

void MainMenuSceneManager::OnTeamScreenBackButtonPressed() {
    // In story mode the chapter in progress stays as it was: a new chapter only starts once its
    // team is confirmed.
    const core::GameManager* hub = Hub();
    // The fallback differs from that of the hero pick: without a hub the mode counts as Survival,
    // and back leads to the versus menu.
    const core::PlayMode mode = hub ? hub->gameMode : core::PlayMode::Survival;
    if (mode == core::PlayMode::Survival)
        SwitchTo<VersusMenuScreen>();
    else if (mode == core::PlayMode::Story)
        SwitchTo<StoryChapterSelectionScreen>();
    else
        SwitchTo<MainScreen>();
    Play(uiBack);
}

void MainMenuSceneManager::CollectionScreen_OnUnlockButtonPressed(std::int32_t characterIdentifier) {
    ui::PopupManager* popups = Popups();
    CharacterUnlockPopup* dialog = popups ? popups->ShowPopup<CharacterUnlockPopup>() : nullptr;
    if (dialog) {
        // Can only be set after ShowPopup, which creates the dialog without knowing the hero.
        dialog->SetCharacterIdentifier(characterIdentifier);
        // Whether or not the hero was bought, the collection shows its state now.
        dialog->OnPopupClose += [characterIdentifier] {
            // The handler captures the identifier alone and finds the screens and the hub when the
            // dialog closes, so it does not depend on this object still being there.
            ui::ScreenManager* screens = ui::ScreenManager::Instance();
            CollectionScreen* collection = screens ? screens->GetScreenOfType<CollectionScreen>() : nullptr;
            core::GameManager* hub = Hub();
            if (!collection || !hub) return;
            // The buttons are rebuilt before the hero is selected again; in the other order the
            // selection would be made on buttons that are about to be replaced.
            collection->CreateCharacterButtons();
            if (core::GameCharacter* hero = FindHero(*hub, characterIdentifier))
                collection->OnCharacterButtonPressed(*hero);
        };
    }
    Play(uiBack);
}

void MainMenuSceneManager::OnBarElementButtonPressed(std::int32_t buttonIndex) {
    SwitchTo<ShopScreen>();
    Play(uiBeep);
    // Not every bar element need have a tab. For one without, the result is empty and the shop
    // opens on the tab it already has.
    const std::optional<int> page = ShopScreen::TabOfBarElement(buttonIndex);
    ui::ScreenManager* screens = ui::ScreenManager::Instance();
    ShopScreen* shop = screens ? screens->GetScreenOfType<ShopScreen>() : nullptr;
    if (page && shop) shop->SwitchCanvasGroup(*page);
}

void MainMenuSceneManager::OnSettingsButtonPressed() {
    ui::PopupManager* popups = Popups();
    // SaveRecord is static, so the handler captures nothing and stays valid whatever happens to
    // this object. The save is tied to accepting the dialog, not to closing it.
    if (SettingsPopup* dialog = popups ? popups->ShowPopup<SettingsPopup>() : nullptr)
        dialog->OnPopupAccept += [] { SaveRecord(); };
    Play(uiBeep);
}

// The mode and the role go to the game manager before the load, since this component's own fields
// do not carry over to the online menu scene. True stands for the host's request and false for the
// client's.
void MainMenuSceneManager::OnMultiplayerRequested(bool host) {
    if (core::GameManager* hub = Hub()) {
        hub->gameMode = core::PlayMode::Online;
        hub->isNetworkHost = host;
    }
    engine().LoadScene(OnlineMenuScene);
    Play(uiBeep);
}

// Receives failures too, in spite of its name: any result other than Success is logged as a
// warning with the payload's message. The player sees neither text.
void MainMenuSceneManager::OnGameSaveSuccess(VorquelEntity::IStorageAdapter&,
                                             VorquelEntity::StorageAdapterRequestResult result,
                                             const VorquelEntity::StoragePayload& payload) {
    if (result == VorquelEntity::StorageAdapterRequestResult::Success)
        engine::Log::Info(SavedText);
    else
        engine::Log::Warning(utility::Format(NotSavedText, payload.Message()));
}

// ---- Versus and practice --------------------------------------------------------------------

void MainMenuSceneManager::CharacterPickScreen_OnContinueButtonPressed(std::int32_t characterId) {
    core::GameManager* hub = Hub();
    if (!hub) return;
    // Outside practice this is only the first half of the choice: the hero is remembered and the
    // fight is asked for once the stage is picked. In practice it is the last step, so the foe and
    // the stage are found here without further questions.
    if (hub->gameMode != core::PlayMode::Practice) {
        selectedCharacterForPlayer1 = characterId;
        SwitchTo<StagePickScreen>();
        Play(uiContinue);
        return;
    }
    // The lock must come before the draw. DrawFoe unlocks the menu itself when it fails, and a
    // lock set after it would leave the screens dead with no fight on the way.
    SetInteractable(false);
    const std::int32_t foe = DrawFoe(characterId);
    if (foe >= 0) RequestMenuFight(characterId, foe, PracticeStage());
    Play(uiContinue);
}

void MainMenuSceneManager::StagePickScreen_OnContinueButtonPressed(std::int32_t stageIdentifier) {
    core::GameManager* hub = Hub();
    if (!hub) return;
    SetInteractable(false);
    const std::int32_t foe = DrawFoe(selectedCharacterForPlayer1);
    if (foe >= 0) {
        const core::GameCharacter* hero = FindHero(*hub, selectedCharacterForPlayer1);
        // A hero of level 4 meets a foe of level 4 + 0 = 4 or 4 + 1 = 5, depending on the entry
        // drawn. DrawFoe has already found the hero in the catalogue; the test for null only
        // guards the pointer.
        const std::int32_t level =
            (hero ? hero->Level(hub->PersistentData()) : 0) + utility::RandomUtil::NextInRange(FoeLevelBonus);
        // The level has to be in place before the request, because RequestMenuFight passes on just
        // the two heroes and the stage.
        if (core::FightManager* fights = hub->FightManager()) fights->SetFoeCustomLevel(level);
        RequestMenuFight(selectedCharacterForPlayer1, foe, stageIdentifier);
    }
    Play(uiContinue);
}

// Draws a random foe and checks both fighters against the catalogue. A result of -1 means that the
// failure has already been logged and the menu unlocked, so callers only need to leave out the
// request.
std::int32_t MainMenuSceneManager::DrawFoe(std::int32_t player) {
    core::GameManager* hub = Hub();
    core::CharacterManager* catalogue = hub ? hub->CharacterManager() : nullptr;
    // Without a catalogue the count is 0 and the drawn number has no meaning. It is never
    // returned, since the first test below fails on the missing catalogue.
    const int count = catalogue ? catalogue->CharacterCount() : 0;
    // Any hero of the catalogue, the player's own among them: the identifiers run from 0 to the
    // count - 1.
    const std::int32_t foe = utility::Random::Shared().Range(0, count);
    std::string failure;
    // The player's hero is tested first, so when both fighters are absent the message names the
    // hero and not the foe.
    if (!catalogue || !catalogue->IsCharacterAvailable(player))
        failure = "The hero " + std::to_string(player) + " is not in the catalogue; no fight is asked for.";
    else if (!catalogue->IsCharacterAvailable(foe))
        failure = "The drawn foe " + std::to_string(foe) + " is not in the catalogue of " +
                  std::to_string(count) + " heroes; no fight is asked for.";
    if (failure.empty()) return foe;
    LogError(failure);
    OnFightPreparationFailed(failure);
    return -1;
}

// Finds the practice stage by name: a stage matches if its name contains PracticeStageName in any
// case. The loop does not stop at a match, so the last of several wins. With no match or no stage
// manager the answer is 0, and the fight is asked for with that stage.
std::int32_t MainMenuSceneManager::PracticeStage() const {
    core::GameManager* hub = Hub();
    const core::StageManager* stages = hub ? hub->StageManager() : nullptr;
    std::int32_t stage = 0;
    if (!stages) return stage;
    for (const std::int32_t identifier : stages->StageIdentifiers())
        if (const core::GameStage* entry = stages->GetGameStage(identifier);
            entry && utility::StringExtensions::ContainsIgnoreCase(entry->Name(), PracticeStageName))
            stage = identifier;
    return stage;
}

// Hands the request to the fight manager, whose answer arrives later as a ready or failed event.
// Without a manager no such event would come, so the failure handler is called directly to unlock
// the menu.
void MainMenuSceneManager::RequestMenuFight(std::int32_t player, std::int32_t foe, std::int32_t stage) {
    core::GameManager* hub = Hub();
    core::FightManager* fights = hub ? hub->FightManager() : nullptr;
    if (!fights) {
        const std::string failure = "The game has no fight manager; no fight is asked for.";
        LogError(failure);
        OnFightPreparationFailed(failure);
        return;
    }
    fights->RequestFight(player, foe, stage);
}

// ---- Teams and the story --------------------------------------------------------------------

void MainMenuSceneManager::OnTeamScreenContinueButtonPressed(const std::vector<std::int32_t>& characterTeam) {
    // The mode stored before the team pick opened decides what the team is for: a story chapter or
    // a survival run. In other modes the press only plays its sound.
    core::GameManager* hub = Hub();
    if (hub && hub->gameMode == core::PlayMode::Story) {
        if (core::StoryModeManager* story = hub->StoryModeManager()) {
            core::PersistentData& record = hub->PersistentData();
            // The story manager gets the team first, because the record's copy further down is
            // converted from it.
            story->playerTeam.InitializeMembers(characterTeam);
            // The chosen chapter starts now that its team is confirmed: only then is the progress of
            // the chapter that was in progress forgotten.
            if (const core::StoryChapter* chapter = story->CurrentStoryChapterTemplate();
                chapter && record.currentChapterIdentifier != chapter->Identifier()) {
                // Identifier and traversed nodes change together, or the new chapter would start
                // with the old one's path. With chapter 2 in progress, confirming a team for
                // chapter 3 stores 3 and an empty path; confirming one for chapter 2 keeps the
                // path.
                record.currentChapterIdentifier = chapter->Identifier();
                record.currentChapterTraversedNodes.clear();
            }
            // Written whether or not the chapter changed. A resumed chapter gets its team back
            // from here through InitializeTeamFromSaveData.
            record.currentChapterTeam = story->playerTeam.ConvertToPersistentData();
            ShowChapterMap();
        }
    } else if (hub && hub->gameMode == core::PlayMode::Survival) {
        if (core::SurvivalModeManager* survival = hub->SurvivalModeManager()) {
            // The run must know its team before it asks for its first fight.
            survival->Initialize(characterTeam);
            survival->RequestFight();
        }
    }
    Play(uiContinue);
}

void MainMenuSceneManager::OnStoryChapterSelectionScreen_ContinueConfirmed(core::StoryChapter& storyChapter) {
    core::GameManager* hub = Hub();
    core::StoryModeManager* story = hub ? hub->StoryModeManager() : nullptr;
    if (!story) return;
    // Must be set before the team pick can open, since that screen serves survival as well and its
    // handlers go by the mode.
    hub->gameMode = core::PlayMode::Story;
    // Done in both cases below: the map is drawn from the story manager, and the team's
    // confirmation reads the chosen chapter back from it.
    story->InitializeStoryChapter(storyChapter);
    core::PersistentData& record = hub->PersistentData();
    // A chapter other than the one in progress starts only once its team is confirmed.
    if (record.currentChapterIdentifier == storyChapter.Identifier()) {
        // With chapter 2 in progress, choosing chapter 2 resumes it with its saved team, while
        // choosing chapter 3 opens the team pick and leaves the record untouched, so the player
        // can still go back to chapter 2. With no chapter in progress the record holds -1 and the
        // team pick opens.
        story->InitializeTeamFromSaveData(record.currentChapterTeam);
        ShowChapterMap();
    } else {
        SwitchTo<TeamPickScreen>();
    }
}

// Used both for a newly confirmed team and for a resumed chapter, so that either way the map is
// read anew from the story manager and an earlier node selection is dropped.
void MainMenuSceneManager::ShowChapterMap() {
    SwitchTo<StoryChapterProgressScreen>();
    ui::ScreenManager* screens = ui::ScreenManager::Instance();
    if (auto* map = screens ? screens->GetScreenOfType<StoryChapterProgressScreen>() : nullptr) {
        map->UpdateFromStoryModeManager();
        map->ResetSelectionStatus();
    }
}

void MainMenuSceneManager::OnStoryChapterProgressScreen_BattleButtonPressed() {
    core::GameManager* hub = Hub();
    // Only asks for the fight. The outcome comes back through the story manager's
    // OnFightRequestSuccess or OnFightRequestFail, both connected in SubscribeToEvents.
    if (core::StoryModeManager* story = hub ? hub->StoryModeManager() : nullptr) story->RequestFight();
    Play(uiContinue);
}

// Chooses one of three ways on, in this order: the victory screen when enough chapters are
// complete, the main screen when the team can no longer fight, and otherwise the question whether
// to go on to the next chapter.
void MainMenuSceneManager::OnStoryChapterProgressCurrent_StoryChapterEnded() {
    core::GameManager* hub = Hub();
    core::StoryModeManager* story = hub ? hub->StoryModeManager() : nullptr;
    if (!story) return;
    core::PersistentData& record = hub->PersistentData();
    // Tested before the team's condition, so a player who has finished the story sees the victory
    // screen even with a beaten team. The record is not reset here but in
    // StoryVictoryScreen_OnContinuePress.
    if (record.CompletedChapterCount() >= StoryChapterCount) {
        SwitchTo<StoryVictoryScreen>();
        return;
    }
    if (!story->playerTeam.IsAbleToFight()) {
        SwitchTo<MainScreen>();
        // The chapter is lost: -1 stands for no chapter in progress, and the emptied path means
        // that the next attempt begins at the start. Saving at once keeps the loss if the game is
        // closed now.
        record.currentChapterIdentifier = -1;
        record.currentChapterTraversedNodes.clear();
        SaveRecord();
        return;
    }
    // A first completion has been reported, which moved the chapter to previousChapterIdentifier; a
    // replayed chapter is reported no more and is still the current one.
    const std::int32_t ended = record.currentChapterIdentifier >= 0 ? record.currentChapterIdentifier
                                                                    : record.previousChapterIdentifier;
    // The ended chapter had to be read before this reset. After a first completion of chapter 3
    // the current identifier is -1 and the previous one 3, so ended is 3 and the next is 4; after
    // a replay of chapter 1 the current one is still 1 and the next is 2.
    record.currentChapterIdentifier = -1;
    record.currentChapterTraversedNodes.clear();
    // Kept in a member because the answer comes in a later call. Whether such a chapter exists is
    // checked only then.
    nextChapterId = ended + 1;
    ui::PopupManager* popups = Popups();
    ui::YesNoPopup* dialog = popups ? popups->ShowPopup<ui::YesNoPopup>() : nullptr;
    if (!dialog) {
        LogError("The next-chapter question could not be opened.");
        // Without the dialog nobody can answer, so the player goes where a No would have led.
        SwitchTo<StoryChapterSelectionScreen>();
        return;
    }
    dialog->SetTitleText(Localization::GetString("Popup.GoToNextChapter.Title"));
    dialog->SetCaptionText(Localization::GetString("Popup.GoToNextChapter.Caption"));
    dialog->SetNegativeButtonText(Localization::GetString("UI.Button.No"));
    dialog->SetPositiveButtonText(Localization::GetString("UI.Button.Yes"));
    // The dialog may be answered after this object has gone, so the reference is tested instead of
    // capturing this.
    dialog->OnResponse += [self = engine::Ref<MainMenuSceneManager>(this)](bool positive) {
        if (MainMenuSceneManager* live = self.Get()) live->OnNextChapterRequested(positive);
    };
}

// Starts the next chapter after a Yes. A No, a missing story manager and a chapter that does not
// exist all lead to the chapter selection, with no chapter in progress.
void MainMenuSceneManager::OnNextChapterRequested(bool positiveResponse) {
    core::GameManager* hub = Hub();
    core::StoryModeManager* story = hub ? hub->StoryModeManager() : nullptr;
    if (!positiveResponse || !story) {
        SwitchTo<StoryChapterSelectionScreen>();
        return;
    }
    // Identifiers are compared one by one instead of testing against a count, so they need not be
    // without gaps.
    bool exists = false;
    for (const core::StoryChapter* chapter : story->StoryChapterTemplates())
        exists = exists || chapter->Identifier() == nextChapterId;
    if (!exists) {
        // The last chapter was replayed: there is no chapter after it to go on to.
        SwitchTo<StoryChapterSelectionScreen>();
        return;
    }
    core::PersistentData& record = hub->PersistentData();
    record.currentChapterIdentifier = nextChapterId;
    record.currentChapterTraversedNodes.clear();
    // The team goes on with the same members at full health: a ratio of 0.4 becomes 1.0. This must
    // precede InitializeTeamFromSaveData, which is given this team.
    for (float& health : record.currentChapterTeam.memberHealthRatios) health = 1.0f;
    story->InitializeStoryChapter(record.currentChapterIdentifier);
    story->InitializeTeamFromSaveData(record.currentChapterTeam);
    // Set before the load, because the Awake of the menu that loads reads it to open the map. That
    // Awake also saves the record, which is not done here.
    hub->mainMenuInitialScreen = core::GameScreen::StoryProgress;
    engine().LoadScene(MenuScene);
}

// Begins the story anew after a victory: prestige rises by one, and the chapter in progress, the
// chapter progresses and the collected rewards are cleared. All of it is changed before the single
// save, so no half-reset story is stored.
void MainMenuSceneManager::StoryVictoryScreen_OnContinuePress() {
    core::PersistentData* record = Record();
    if (!record) return;
    record->prestige += 1;
    record->currentChapterIdentifier = -1;
    record->currentChapterTraversedNodes.clear();
    record->chapterProgresses.clear();
    record->collectedStoryRewards.clear();
    SaveRecord();
    SwitchTo<MainScreen>();
}

// ---- Training -------------------------------------------------------------------------------

void MainMenuSceneManager::GymScreen_OnTrainButtonPressed() {
    const core::PersistentData* record = Record();
    // The record has room for one hero in training, so while the identifier is 0 or more the pick
    // is not opened and a dialog appears instead.
    if (record && record->trainingCharacterIdentifier >= 0) {
        if (ui::PopupManager* popups = Popups()) popups->ShowPopup<TrainingOccupiedPopup>();
        return;
    }
    SwitchTo<CharacterTrainScreen>();
    Play(uiBeep);
}

void MainMenuSceneManager::GymScreen_OnTrainSkipButtonPressed() {
    const core::PersistentData* record = Record();
    // Tested at the press, since the poll may have completed the training while the gym was on
    // screen. The dialog is then not opened.
    if (record && record->trainingCharacterIdentifier >= 0)
        if (ui::PopupManager* popups = Popups()) popups->ShowPopup<TrainingSkipPopup>();
}

void MainMenuSceneManager::CharacterTrainScreen_OnTrainButtonPressed(std::int32_t characterIdentifier) {
    core::GameManager* hub = Hub();
    if (!hub) return;
    // Checked before the training starts, because a hero missing from the catalogue would occupy
    // the gym and end without experience in OnTrainingCheckAnswered.
    if (!FindHero(*hub, characterIdentifier)) {
        LogError("The hero " + std::to_string(characterIdentifier) +
                 " is not in the catalogue; no training starts.");
        return;
    }
    core::TimeManager* time = hub->TimeManager();
    if (!time) {
        LogError("The game has no time service; no training starts.");
        return;
    }
    // The start time is the one in the answer, so nothing is recorded until it arrives. The record
    // may change in the meantime, which is why OnTrainingStartAnswered checks for a running
    // training again.
    time->RequestTimeWithCallback([self = engine::Ref<MainMenuSceneManager>(this),
                                   characterIdentifier](core::TimeManagerResult answer) {
        if (MainMenuSceneManager* live = self.Get())
            live->OnTrainingStartAnswered(characterIdentifier, answer);
    });
}

void MainMenuSceneManager::OnTrainingStartAnswered(std::int32_t characterIdentifier,
                                                   const core::TimeManagerResult& result) {
    core::PersistentData* record = Record();
    if (!record) return;
    if (record->trainingCharacterIdentifier >= 0) {
        // A second press answered after the first: the hero in training keeps its time.
        LogError("Hero " + std::to_string(record->trainingCharacterIdentifier) +
                 " is already training; hero " + std::to_string(characterIdentifier) + " does not start.");
        return;
    }
    // The record is filled before the switch, so the gym finds the new training when it is shown.
    record->StartTraining(characterIdentifier, result.AsDateTime());
    SwitchTo<GymScreen>();
    SaveRecord();
}

// Completes the training once its time has run out: frees the gym, grants the experience and shows
// a message whose closing leads to the level-ups and the save. Until then it changes nothing,
// however often the poll calls it.
void MainMenuSceneManager::OnTrainingCheckAnswered(const core::TimeManagerResult& result) {
    core::GameManager* hub = Hub();
    if (!hub) return;
    core::PersistentData& record = hub->PersistentData();
    // Answers asked for while the training ran may still come after one of them completed it.
    if (record.trainingCharacterIdentifier < 0) return;
    // Only a negative remainder counts as over; exactly zero waits for a later answer. This is why
    // a full skip takes off more than the training lasts: 120 - 144 = -24 minutes, even if it had
    // just begun.
    if (record.RemainingTrainingTime(result.AsDateTime()) >= utility::TimeSpan()) return;
    const std::int32_t identifier = record.trainingCharacterIdentifier;
    // Cleared before the points are granted and the dialog opens, so another answer still on its
    // way stops at the test above and cannot pay twice. The local copy keeps the hero known for
    // the steps below.
    record.trainingCharacterIdentifier = -1;
    ui::ScreenManager* screens = ui::ScreenManager::Instance();
    GymScreen* gym = screens ? screens->GetScreenOfType<GymScreen>() : nullptr;
    core::GameCharacter* hero = FindHero(*hub, identifier);
    if (!hero) {
        LogError("The hero in training " + std::to_string(identifier) +
                 " is not in the catalogue; its training ends without experience.");
        if (gym) gym->OnShow();
        SaveRecord();
        return;
    }
    record.AddExperiencePoints(identifier, TrainingExperience);
    // Called after the identifier was cleared, so the gym redraws itself without the training. It
    // runs whether or not the gym is the current screen.
    if (gym) gym->OnShow();
    ui::PopupManager* popups = Popups();
    ui::MessageBoxPopup* message = popups ? popups->ShowPopup<ui::MessageBoxPopup>() : nullptr;
    if (!message) {
        // With no dialog there is no closing to wait for, so the follow-up runs at once; without
        // it the new points would be neither checked for a level-up nor saved.
        OnTrainingCompleteClosed();
        return;
    }
    message->SetTitleText(Localization::GetString("Popup.TrainingComplete.Title"));
    message->SetCaptionText(Localization::GetStringFormatted(Localization::CurrentLanguage(),
                                                             "Popup.TrainingComplete.Caption",
                                                             Localization::Arguments(hero->Name())));
    message->SetButtonText(Localization::GetString("UI.Button.Continue"));
    message->OnPopupClose += [self = engine::Ref<MainMenuSceneManager>(this)] {
        if (MainMenuSceneManager* live = self.Get()) live->OnTrainingCompleteClosed();
    };
}

// Level-ups come first, so the save includes them even if the game is closed while their dialogs
// are still open. When a hero was promoted, the dialog routine saves once more at its end.
void MainMenuSceneManager::OnTrainingCompleteClosed() {
    ManageLevelUps();
    SaveRecord();
}

// ---- Fight ready and failed -----------------------------------------------------------------

void MainMenuSceneManager::OnFightPreparationReadied() {
    // The fight manager and the two mode managers that relay it report one preparation three
    // times in a frame; the fight loader takes the fight's energy, so it is asked for once.
    if (fightLoading) return;
    // Stays set after a success, as the menu is about to be replaced; only a failed preparation
    // clears it.
    fightLoading = true;
    engine().LoadScene(FightLoaderScene);
}

// Reached from the managers' events and directly from DrawFoe and RequestMenuFight. It clears the
// flag and gives the screens their input back, so the player can try again; the message is neither
// shown nor logged here.
void MainMenuSceneManager::OnFightPreparationFailed(const std::string&) {
    fightLoading = false;
    SetInteractable(true);
}

// ---- Shared ---------------------------------------------------------------------------------

core::GameManager* MainMenuSceneManager::Hub() {
    // May be null, so callers test it. The instance is fetched at each call and not kept in a
    // field, which spares the menu a pointer that could go stale.
    return core::GameManager::Instance();
}

core::PersistentData* MainMenuSceneManager::Record() {
    core::GameManager* hub = Hub();
    // Points into the game manager, which owns the record: callers may change it but must not
    // delete it or keep it across frames. Null means that there is no game manager.
    return hub ? &hub->PersistentData() : nullptr;
}

void MainMenuSceneManager::SaveRecord() {
    // Without a game manager there is no record and nothing is saved, so callers need no test of
    // their own.
    if (core::PersistentData* record = Record()) core::GameManager::SaveRecord(*record);
}

}  // namespace interface
