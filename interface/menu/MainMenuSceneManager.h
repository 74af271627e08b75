#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/resources/NamedHandle.h"
#include "utility/Event.h"

namespace core {
class GameManager;
class PersistentData;
class StoryChapter;
class TimeManagerResult;
}  // namespace core

namespace ui {
class ScreenManager;
}

namespace VorquelEntity {
class IStorageAdapter;
class StoragePayload;
enum class StorageAdapterRequestResult : std::int32_t;
}  // namespace VorquelEntity

namespace interface {

// The controller of the "MainMenu" scene: it lives as long as the scene, owns no screen, and turns
// the events of the menu's screens, its top bar and the game's managers into screen switches,
// dialogs, changes of the player record and fight requests. Every entry to the menu (start-up and
// each return from a fight or another scene) runs the same steps when the controller is made:
// the managers' results subscribed, the fight engine's pending actions cleared, the record saved,
// the audio switches applied, the banner and the menu music, the screens wired, the initial screen
// from the hub's return address, the LAN objects shut down, the level-up dialogs, the training
// poll, the cloud offer and the no-network dialog.
//
// The screens and the top bar it wires are checked there: a missing one is logged as an error
// naming it, and its events stay unwired while the rest of the menu works.
class MainMenuSceneManager : public engine::Component {
public:
    static constexpr const char* LogName = "[MainMenuSceneManager]";
    static constexpr const char* FightLoaderScene = "FendrelPreloader";
    static constexpr const char* OnlineMenuScene = "OnlineMenu";
    static constexpr const char* MenuScene = "MainMenu";
    static constexpr const char* SavedText = "VorquelIdentity: Game saved successfully!";
    static constexpr const char* NotSavedText = "VorquelIdentity: Game was not saved. {0}";
    // Real time since the application started, compared strictly, after which each is offered.
    static constexpr double CloudOfferSeconds = 600;
    static constexpr double NoNetworkDialogSeconds = 200;
    static constexpr float TrainingPollSeconds = 4.0f;
    static constexpr std::int32_t TrainingExperience = 1000;
    static constexpr std::int32_t StoryChapterCount = 6;
    // A practice fight takes place on the last stage whose name holds this, else on stage 0.
    static constexpr const char* PracticeStageName = "meadows";

    // Editor data: the clips of forward navigation, of continue and start actions, of back
    // navigation, and the menu's music.
    engine::AudioClip uiBeep;
    engine::AudioClip uiContinue;
    engine::AudioClip uiBack;
    engine::AudioClip menuMusic;

    // The hero picked for a versus fight.
    std::int32_t selectedCharacterForPlayer1 = 0;
    std::int32_t selectedCharacterForPlayer2 = 0;  // not read or written by the game
    // The chapter the chapter-end question offers; written, not read.
    std::int32_t nextChapterId = 0;

    // The flows, public so that the screens' events reach them and the suites can drive them.
    void CharacterPickScreen_OnContinueButtonPressed(std::int32_t characterId);
    void StagePickScreen_OnContinueButtonPressed(std::int32_t stageIdentifier);
    void OnTeamScreenContinueButtonPressed(const std::vector<std::int32_t>& characterTeam);
    void OnStoryChapterSelectionScreen_ContinueConfirmed(core::StoryChapter& storyChapter);
    void OnStoryChapterProgressScreen_BattleButtonPressed();
    void OnStoryChapterProgressCurrent_StoryChapterEnded();
    void OnNextChapterRequested(bool positiveResponse);
    void StoryVictoryScreen_OnContinuePress();
    void GymScreen_OnTrainButtonPressed();
    void GymScreen_OnTrainSkipButtonPressed();
    void CharacterTrainScreen_OnTrainButtonPressed(std::int32_t characterIdentifier);
    void OnFightPreparationReadied();
    void OnFightPreparationFailed(const std::string& message);

    // Promotes every hero whose experience suffices and shows one level-up dialog each, one at a
    // time, then saves once; nothing (and no save) when nobody is promoted.
    void ManageLevelUps();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SubscribeToEvents();
    void UnsubscribeToEvents();
    void ApplyAudioSwitches();
    void SubscribeToScreens(ui::ScreenManager& screens);
    void SetInitialScreen(ui::ScreenManager& screens);
    void ShutDownLan();
    void OfferCloudSave();
    void CheckNetwork();

    // Navigation.
    template <class Screen>
    void SwitchTo();
    void Play(const engine::AudioClip& clip);
    void CharacterPickScreen_OnBackButtonPressed();
    void OnTeamScreenBackButtonPressed();
    void CollectionScreen_OnUnlockButtonPressed(std::int32_t characterIdentifier);
    void OnBarElementButtonPressed(std::int32_t buttonIndex);
    void OnSettingsButtonPressed();
    void OnMultiplayerRequested(bool host);
    void OnGameSaveSuccess(VorquelEntity::IStorageAdapter& adapter,
                           VorquelEntity::StorageAdapterRequestResult result,
                           const VorquelEntity::StoragePayload& payload);

    // Flows.
    std::int32_t DrawFoe(std::int32_t player);
    std::int32_t PracticeStage() const;
    void RequestMenuFight(std::int32_t player, std::int32_t foe, std::int32_t stage);
    void ShowChapterMap();
    void OnTrainingStartAnswered(std::int32_t characterIdentifier, const core::TimeManagerResult& result);
    void OnTrainingCheckAnswered(const core::TimeManagerResult& result);
    void OnTrainingCompleteClosed();
    void SetInteractable(bool value);

    engine::Routine StartShowingLeveledUpCharacters(std::vector<int> heroes);
    engine::Routine StartCheckingTrainedCharacter();

    static core::GameManager* Hub();
    static core::PersistentData* Record();
    static void SaveRecord();

    std::vector<utility::Connection> managerConnections;
    std::vector<utility::Connection> screenConnections;
    // Set when this menu has asked for the fight loader; the three ready events of one
    // preparation then load it once, and it is cleared when a preparation fails.
    bool fightLoading = false;
};

}  // namespace interface
