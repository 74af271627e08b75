/*
 * Runs the developer launcher: a mode button opens the hero panel, one pick online or two
 * otherwise open the stage panel, and a stage button asks the fight manager to prepare the fight.
 * The picks are kept in the portraits, as linked heroes, and read back when the match starts.
 * While an answer is awaited, the waiting flag blocks further picks and the stage buttons are
 * disabled. A fight that is ready leads to the fight scene or, online, to the LAN prototype; a
 * failure is logged and gives the buttons back.
 */
#include "fight/launch/TestingSelectionScreen.h"

#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/catalog/StageManager.h"
#include "core/fight/FightManager.h"
#include "fight/hud/CharacterPortrait.h"
#include "interface/widgets/CharacterButton.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Toggle.h"
#include "ui/CanvasGroupExtensions.h"

namespace fight {

namespace {

using core::PlayMode;
using ui::CanvasGroupExtensions;

void Show(const engine::Ref<engine::CanvasGroup>& group) {
    if (engine::CanvasGroup* shown = group.Get()) CanvasGroupExtensions::ShowAndActivate(*shown);
}

void Hide(const engine::Ref<engine::CanvasGroup>& group) {
    if (engine::CanvasGroup* hidden = group.Get()) CanvasGroupExtensions::HideAndDeactivate(*hidden);
}

void ShowPick(const engine::Ref<CharacterPortrait>& portrait, core::GameCharacter& hero) {
    if (CharacterPortrait* shown = portrait.Get()) {
        shown->SetCharacterSprite(hero.Portrait());
        shown->SetLinkedCharacter(&hero);
    }
}

// The -1 for a missing portrait or hero is what Prepare turns down as negative, so a stage chosen
// without the needed picks ends in a logged error.
std::int32_t PickOf(const engine::Ref<CharacterPortrait>& portrait) {
    const CharacterPortrait* shown = portrait.Get();
    const core::GameCharacter* hero = shown != nullptr ? shown->LinkedCharacter() : nullptr;
    return hero != nullptr ? hero->Identifier() : -1;
}

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

core::FightManager* TestingSelectionScreen::Fights() const {
    core::GameManager* hub = core::GameManager::Instance();
    return hub != nullptr ? hub->FightManager() : nullptr;
}

void TestingSelectionScreen::Awake() {
    for (const engine::Ref<CharacterPortrait>& portrait : {playerOne, playerTwo})
        if (CharacterPortrait* shown = portrait.Get()) {
            shown->SetCrossedOut(false);
            shown->SetHealthBarActive(false);
        }
    core::GameManager* hub = core::GameManager::Instance();
    core::CharacterManager* catalogue = hub != nullptr ? hub->CharacterManager() : nullptr;
    engine::GameObject* holder = selectionButtonHolder.Get();
    if (catalogue != nullptr && holder != nullptr) {
        // Every hero of the catalogue, locked ones too: the launcher is for trying any pairing.
        for (core::GameCharacter& hero : catalogue->GetAllCharacters()) {
            interface::CharacterButton* button = interface::CharacterButton::InstantiateFor(
                selectionButtonTemplate, *holder, hero, "TestingSelectionScreen");
            if (button == nullptr) break;
            button->gameObject().SetName("Hero" + std::to_string(hero.Identifier()));
        }
    }
    RegisterEvents();
}

void TestingSelectionScreen::RegisterEvents() {
    // The event belongs to the button class, so one subscription serves all hero buttons. The
    // handlers capture this screen, which is why OnDestroy must disconnect them.
    pointerUp = interface::CharacterButton::OnPointerUp().Subscribe(
        [this](core::GameCharacter& hero) { OnPointerUp(hero); });
    if (core::FightManager* fights = Fights()) {
        fightReady = fights->OnFightPreparationReady.Subscribe([this] { OnFightReady(); });
        fightFailed = fights->OnFightPreparationFail.Subscribe(
            [this](const std::string& message) { OnFightFailed(message); });
    }
}

void TestingSelectionScreen::OnDestroy() {
    pointerUp.Disconnect();
    fightReady.Disconnect();
    fightFailed.Disconnect();
}

void TestingSelectionScreen::NormalButton() {
    if (core::GameManager* hub = core::GameManager::Instance()) hub->gameMode = PlayMode::Versus;
    Hide(onlineScreen);
    Show(characterSelectionScreen);
}

void TestingSelectionScreen::HostOnlineButton() {
    if (core::GameManager* hub = core::GameManager::Instance()) {
        // The mode is set before the hero panel appears, because OnPointerUp reads it at each pick
        // to decide whether one hero is enough.
        hub->gameMode = PlayMode::Online;
        hub->isNetworkHost = true;
    }
    Hide(onlineScreen);
    Show(characterSelectionScreen);
    if (engine::Toggle* toggle = onlineActive.Get()) toggle->SetIsOn(true);
    HideSecondPlayerDisplay();
}

void TestingSelectionScreen::JoinOnlineButton() {
    if (core::GameManager* hub = core::GameManager::Instance()) {
        hub->gameMode = PlayMode::Online;
        hub->isNetworkHost = false;
    }
    Hide(onlineScreen);
    Show(characterSelectionScreen);
    if (engine::Toggle* toggle = onlineActive.Get()) toggle->SetIsOn(true);
    HideSecondPlayerDisplay();
}

void TestingSelectionScreen::ShowCharacterSelectionScreen() {
    Hide(onlineScreen);
    Show(characterSelectionScreen);
}

void TestingSelectionScreen::ShowStageSelectionScreen() {
    Hide(characterSelectionScreen);
    Show(stageSelectionScreen);
}

void TestingSelectionScreen::HideSecondPlayerDisplay() {
    if (engine::GameObject* label = playerTwoLabel.Get()) label->SetActive(false);
    if (CharacterPortrait* portrait = playerTwo.Get()) portrait->gameObject().SetActive(false);
}

void TestingSelectionScreen::OnPointerUp(core::GameCharacter& hero) {
    // Picks are taken only on the hero panel, and not while a fight is on its way.
    if (waiting) return;
    const core::GameManager* hub = core::GameManager::Instance();
    if (hub != nullptr && hub->gameMode == PlayMode::Online) {
        // Online only this player's hero is picked here, so the stage panel follows at once.
        ShowPick(playerOne, hero);
        ShowStageSelectionScreen();
        return;
    }
    if (!selectingPlayerTwo) {
        ShowPick(playerOne, hero);
        // The flag turns the next pick into the foe's; it is reset with that pick, so a later
        // round of picking starts with player one again.
        selectingPlayerTwo = true;
        return;
    }
    ShowPick(playerTwo, hero);
    selectingPlayerTwo = false;
    ShowStageSelectionScreen();
}

// The index is a position in the stage manager's list, not a stage identifier: with identifiers 4
// and 9, index 1 selects stage 9 and index 2 is refused. Without a hub the list is empty and every
// index is refused.
void TestingSelectionScreen::StageButtonPressed(int index) {
    if (waiting) return;
    core::GameManager* hub = core::GameManager::Instance();
    core::StageManager* stages = hub != nullptr ? hub->StageManager() : nullptr;
    const std::vector<std::int32_t> identifiers =
        stages != nullptr ? stages->StageIdentifiers() : std::vector<std::int32_t>{};
    if (index < 0 || static_cast<std::size_t>(index) >= identifiers.size()) {
        engine::Log::Error("[TestingSelectionScreen] There is no stage " + std::to_string(index) + ".");
        return;
    }
    selectedStage = identifiers[static_cast<std::size_t>(index)];
    // Disabled before the match starts, not after: a refusal or an immediate answer can reach
    // EndWaiting inside StartMatch, and the buttons it enables must stay enabled.
    SetStageButtonsInteractable(false);
    StartMatch();
}

void TestingSelectionScreen::StartMatch() {
    const core::GameManager* hub = core::GameManager::Instance();
    if (hub != nullptr && hub->gameMode == PlayMode::Online)
        StartLoadingOnlineMode(PickOf(playerOne));
    else
        StartLoadingNormalMode(PickOf(playerOne), PickOf(playerTwo));
}

void TestingSelectionScreen::StartLoadingNormalMode(std::int32_t id1, std::int32_t id2) {
    Prepare(id1, id2);
}

void TestingSelectionScreen::StartLoadingOnlineMode(std::int32_t localCharacterId) {
    // Only the local hero has been picked on this side, so it fills both places; Prepare needs a
    // hero for each.
    Prepare(localCharacterId, localCharacterId);
}

void TestingSelectionScreen::Prepare(std::int32_t player, std::int32_t foe) {
    core::FightManager* fights = Fights();
    if (fights == nullptr || player < 0 || foe < 0) {
        engine::Log::Error(
            "[TestingSelectionScreen] The fight was not started: it needs the game hub and "
            "a hero for each side.");
        EndWaiting();
        return;
    }
    // All three are set before the request, since OnFightReady ignores an answer while waiting is
    // false and compares the prepared heroes with these two.
    awaitedPlayer = player;
    awaitedFoe = foe;
    waiting = true;
    // A preparation that is ready at once answers inside this call.
    fights->RequestFight(player, foe, selectedStage);
}

void TestingSelectionScreen::OnFightReady() {
    core::FightManager* fights = Fights();
    if (!waiting || fights == nullptr) return;
    // A request from elsewhere replaces the launcher's preparation, whose answer then never comes:
    // that fight is not the launcher's to open.
    const core::GameCharacter* player = fights->playerGameCharacter;
    const core::GameCharacter* foe = fights->foeGameCharacter;
    // For example, with heroes 3 and 5 awaited, a prepared pair of 3 and 7 ends the wait and opens
    // nothing.
    if (player == nullptr || foe == nullptr || player->Identifier() != awaitedPlayer ||
        foe->Identifier() != awaitedFoe) {
        engine::Log::Warning(
            "[TestingSelectionScreen] Another fight was prepared meanwhile; pick a stage "
            "again to start this one.");
        EndWaiting();
        return;
    }
    waiting = false;
    const core::GameManager* hub = core::GameManager::Instance();
    if (hub != nullptr && hub->gameMode == PlayMode::Online) {
        // Online the fight scene is not loaded here; the LAN prototype takes over, told whether
        // this side is the host.
        if (startLanPrototype)
            startLanPrototype(hub->isNetworkHost);
        else
            engine::Log::Error("[TestingSelectionScreen] There is no LAN prototype in this scene.");
        return;
    }
    // The fight scene is loaded from the next frame, never from inside the fight manager's event.
    StartCoroutine(OpenFightScene());
}

engine::Routine TestingSelectionScreen::OpenFightScene() {
    co_await engine::NextFrame();
    engine().LoadScene(fightSceneBuildIndex);
}

void TestingSelectionScreen::OnFightFailed(const std::string& message) {
    // The fight manager can be asked for fights from elsewhere too, so a failure is handled only
    // while the launcher awaits an answer.
    if (!waiting) return;
    // The energy refusal is compared whole, the stage failure only by its beginning, so that text
    // may follow it; whatever remains is reported as a hero that was not loaded.
    if (message == core::FightManager::InsufficientEnergy)
        engine::Log::Error("[TestingSelectionScreen] The fight was refused: " + message);
    else if (StartsWith(message, core::FightManager::StageNotLoaded))
        engine::Log::Error(StageNotLoaded + message);
    else
        engine::Log::Error(FullCharacterNotLoaded + message);
    EndWaiting();
}

// Gives the stage buttons back after a failure, so another stage can be tried with the same picks.
void TestingSelectionScreen::EndWaiting() {
    waiting = false;
    SetStageButtonsInteractable(true);
}

void TestingSelectionScreen::SetStageButtonsInteractable(bool value) {
    for (const engine::Ref<engine::Button>& button : stageButtons)
        if (engine::Button* shown = button.Get()) shown->SetInteractable(value);
}

}  // namespace fight
