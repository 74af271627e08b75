#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "utility/Event.h"

namespace core {
class GameCharacter;
class FightManager;
}  // namespace core

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Toggle;
}  // namespace engine

namespace fight {

class CharacterPortrait;

// The developer's fight launcher: versus, LAN host or LAN client; one hero (LAN) or two (versus)
// from the whole catalogue, locked or not, and a stage. It hands the picks and the stage to the
// fight manager, waits for that preparation only, and opens the fight scene; in LAN play it
// starts the LAN prototype (CustomHost or CustomClient) with the loaded hero instead.
class TestingSelectionScreen : public engine::Component {
public:
    static constexpr const char* FullCharacterNotLoaded =
        "[TestingSelectionScreen] Full character was not loaded. ";
    static constexpr const char* StageNotLoaded = "[TestingSelectionScreen] Stage character was not loaded. ";

    // Editor data of the developer scene.
    engine::Ref<engine::CanvasGroup> characterSelectionScreen;
    engine::Ref<engine::CanvasGroup> stageSelectionScreen;
    engine::Ref<engine::CanvasGroup> onlineScreen;
    engine::Ref<engine::GameObject> selectionButtonHolder;
    std::string selectionButtonTemplate;
    engine::Ref<engine::GameObject> playerOneLabel;
    engine::Ref<CharacterPortrait> playerOne;
    engine::Ref<engine::GameObject> playerTwoLabel;
    engine::Ref<CharacterPortrait> playerTwo;
    // One button a stage, in the stage catalogue's order.
    std::vector<engine::Ref<engine::Button>> stageButtons;
    engine::Ref<engine::Toggle> onlineActive;
    // The scene opened once a versus fight is prepared.
    int fightSceneBuildIndex = 0;
    // Starts the LAN prototype once the local hero is loaded: the host or the client, as the hub's
    // isNetworkHost says. The developer scene installs it.
    std::function<void(bool host)> startLanPrototype;

    void NormalButton();
    void HostOnlineButton();
    void JoinOnlineButton();
    void ShowCharacterSelectionScreen();
    void ShowStageSelectionScreen();
    void StageButtonPressed(int index);

    void StartMatch();
    void HideSecondPlayerDisplay();
    // Hand the picks to the fight manager; LAN play prepares the local hero against itself, and
    // the prototype puts the other side's hero in once it has it.
    void StartLoadingNormalMode(std::int32_t id1, std::int32_t id2);
    void StartLoadingOnlineMode(std::int32_t localCharacterId);

    bool SelectingPlayerTwo() const { return selectingPlayerTwo; }
    // Whether the launcher waits for the preparation it asked for.
    bool IsLoading() const { return waiting; }
    // The stage of the last stage button pressed (-1 before one is).
    std::int32_t SelectedStage() const { return selectedStage; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RegisterEvents();
    void OnPointerUp(core::GameCharacter& hero);
    void Prepare(std::int32_t player, std::int32_t foe);
    void OnFightReady();
    void OnFightFailed(const std::string& message);
    // Gives the stage buttons back, so the developer can try again.
    void EndWaiting();
    void SetStageButtonsInteractable(bool value);
    core::FightManager* Fights() const;

    engine::Routine OpenFightScene();

    bool selectingPlayerTwo = false;
    bool waiting = false;
    std::int32_t selectedStage = -1;
    std::int32_t awaitedPlayer = -1;
    std::int32_t awaitedFoe = -1;
    utility::Connection pointerUp;
    utility::Connection fightReady;
    utility::Connection fightFailed;
};

}  // namespace fight
