/*
 * Turns button events of the menu's screens into screen switches. Start looks up the screens once
 * and subscribes short handlers; the handlers fetch the screen manager and the game manager anew
 * at each press, so a missing one makes the press do nothing. The play mode on the game manager is
 * the shared state: the versus and gym handlers write it before they switch, and the hero pick
 * reads it to decide where back and continue lead.
 */
#include "interface/menu/MainMenuNavigation.h"

#include "core/GameManager.h"
#include "interface/screens/CharacterPickScreen.h"
#include "interface/screens/CharacterTrainScreen.h"
#include "interface/screens/CollectionScreen.h"
#include "interface/screens/GymScreen.h"
#include "interface/screens/MainScreen.h"
#include "interface/screens/SplashScreen.h"
#include "interface/screens/StagePickScreen.h"
#include "interface/screens/StoryChapterSelectionScreen.h"
#include "interface/screens/TeamPickScreen.h"
#include "interface/screens/VersusMenuScreen.h"
#include "ui/ScreenManager.h"

namespace interface {

namespace {
void SetPlayMode(core::PlayMode mode) {
    if (core::GameManager* hub = core::GameManager::Instance()) hub->gameMode = mode;
}
}  // namespace

template <class T>
void MainMenuNavigation::SwitchTo() {
    if (ui::ScreenManager* screens = ui::ScreenManager::Instance()) screens->SwitchToScreen<T>();
}

// Finds the way back from the play mode, because the hero pick is reached from more than one
// screen: Practice came from the gym, while Survival, Versus and Online belong to the versus menu.
// Without a game manager the mode counts as Story, which ends at the main screen.
void MainMenuNavigation::BackFromHeroPick() {
    core::GameManager* hub = core::GameManager::Instance();
    const core::PlayMode mode = hub ? hub->gameMode : core::PlayMode::Story;
    if (mode == core::PlayMode::Practice)
        SwitchTo<GymScreen>();
    else if (mode == core::PlayMode::Survival || mode == core::PlayMode::Versus ||
             mode == core::PlayMode::Online)
        SwitchTo<VersusMenuScreen>();
    else
        SwitchTo<MainScreen>();
}

void MainMenuNavigation::Start() {
    ui::ScreenManager* screens = ui::ScreenManager::Instance();
    if (!screens) return;
    // The handlers capture this, so their connections are kept as a member of the same component.
    // A screen that the navigator lacks is passed over below without a log.
    auto on = [this](auto& event, auto handler) {
        connections.push_back(event.Subscribe(std::move(handler)));
    };
    if (auto* splash = screens->GetScreenOfType<SplashScreen>())
        on(splash->OnPointerUp, [this] { SwitchTo<MainScreen>(); });
    if (auto* home = screens->GetScreenOfType<MainScreen>()) {
        on(home->OnStoryModeButtonPress, [this] { SwitchTo<StoryChapterSelectionScreen>(); });
        on(home->OnVersusModeButtonPress, [this] { SwitchTo<VersusMenuScreen>(); });
        on(home->OnTrainingModeButtonPress, [this] { SwitchTo<GymScreen>(); });
        on(home->OnCollectionButtonPress, [this] { SwitchTo<CollectionScreen>(); });
    }
    if (auto* versus = screens->GetScreenOfType<VersusMenuScreen>()) {
        on(versus->OnSurvivalButtonPressed, [this] {
            SetPlayMode(core::PlayMode::Survival);
            SwitchTo<TeamPickScreen>();
        });
        on(versus->OnArcadeButtonPressed, [this] {
            SetPlayMode(core::PlayMode::Versus);
            SwitchTo<CharacterPickScreen>();
        });
        on(versus->OnBackButtonPressed, [this] { SwitchTo<MainScreen>(); });
    }
    if (auto* pick = screens->GetScreenOfType<CharacterPickScreen>()) {
        on(pick->OnBackButtonPress, [this] { BackFromHeroPick(); });
        // The picked hero's identifier is not used here. Only Versus goes on to the stage pick; in
        // Practice the press changes no screen.
        on(pick->OnContinueButtonPress, [this](std::int32_t) {
            core::GameManager* hub = core::GameManager::Instance();
            if (hub && hub->gameMode == core::PlayMode::Versus) SwitchTo<StagePickScreen>();
        });
    }
    if (auto* stage = screens->GetScreenOfType<StagePickScreen>())
        on(stage->OnBackButtonPress, [this] { SwitchTo<CharacterPickScreen>(); });
    if (auto* collection = screens->GetScreenOfType<CollectionScreen>())
        on(collection->OnBackButtonPress, [this] { SwitchTo<MainScreen>(); });
    if (auto* gym = screens->GetScreenOfType<GymScreen>()) {
        on(gym->OnPracticeButtonPressed, [this] {
            SetPlayMode(core::PlayMode::Practice);
            SwitchTo<CharacterPickScreen>();
        });
        on(gym->OnTrainButtonPressed, [this] { SwitchTo<CharacterTrainScreen>(); });
        on(gym->OnBackButtonPressed, [this] { SwitchTo<MainScreen>(); });
    }
    if (auto* train = screens->GetScreenOfType<CharacterTrainScreen>())
        on(train->OnBackButtonPress, [this] { SwitchTo<GymScreen>(); });
}

}  // namespace interface
