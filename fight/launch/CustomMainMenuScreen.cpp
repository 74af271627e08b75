/*
 * Turns the fight prepared by the fight manager into slots of the fight engine's configuration and
 * starts it. Each showing starts a routine that waits a frame, checks what it needs, and only then
 * writes rounds, heroes, life, stage, lighting and mode. After one more frame it starts the game
 * locally or hands over to the network launch. The configuration lasts longer than one launch, so
 * filling a slot also means removing the moves an earlier launch left there. A launch that fails
 * its checks is logged and writes nothing to the slots.
 */
#include "fight/launch/CustomMainMenuScreen.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/catalog/StageDefinition.h"
#include "core/fight/FightManager.h"
#include "core/lan/GameClient.h"
#include "core/modes/StoryChapter.h"
#include "core/modes/StoryModeManager.h"
#include "fight/lan/CustomClient.h"
#include "fight/launch/SceneLighting.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/FightRoot.h"
#include "utility/IntegerExtensions.h"
#include "utility/StringExtensions.h"

namespace fight {
namespace {

using core::PlayMode;

// Indexed by the opponent's level minus the character's own, clamped to -5..5 and shifted by 5, so
// the table needs exactly 2 * MaxLevelDifference + 1 entries. Equal levels read the middle entry,
// 800.
constexpr std::array<int, 11> LifeTable = {1920, 1600, 1280, 992, 896, 800, 760, 720, 680, 640, 600};
constexpr int MaxLevelDifference = 5;
constexpr int FirstStoryChapter = 1;

void LogError(const std::string& message) {
    engine::Log::Error("[CustomMainMenuScreen] " + message);
}

core::CharacterManager* Catalogue() {
    core::GameManager* hub = core::GameManager::Instance();
    return hub != nullptr ? hub->CharacterManager() : nullptr;
}

// Story and survival fights are decided in one round; the others are best of three.
int TotalRounds(PlayMode mode) {
    return mode == PlayMode::Story || mode == PlayMode::Survival ? 1 : 3;
}

// Modes that leave the switch by break share the engine's versus mode; what sets them apart is the
// number of rounds and, in story fights, the foe's life.
fightengine::GameMode EngineGameMode(PlayMode mode) {
    switch (mode) {
        case PlayMode::Online:
            return fightengine::GameMode::NetworkGame;
        case PlayMode::Practice:
            return fightengine::GameMode::TrainingRoom;
        case PlayMode::Survival:
        case PlayMode::Versus:
        case PlayMode::Story:
            break;
    }
    return fightengine::GameMode::VersusMode;
}

bool FoeIsComputer(PlayMode mode) {
    return mode == PlayMode::Survival || mode == PlayMode::Versus || mode == PlayMode::Story;
}

void Append(std::vector<fightengine::MovePtr>& moves, const std::vector<fightengine::MovePtr>& more) {
    moves.insert(moves.end(), more.begin(), more.end());
}

// What a launch needs, checked up front so that a broken preparation is a logged error and not a
// crash halfway through writing the slots.
bool CanLaunch(const core::FightManager* fightManager, const fightengine::GlobalConfig& config) {
    if (fightManager == nullptr) {
        LogError("The fight was not launched: there is no fight manager.");
        return false;
    }
    if (fightManager->playerGameCharacter == nullptr || fightManager->foeGameCharacter == nullptr ||
        fightManager->stageDefinition == nullptr) {
        LogError("The fight was not launched: no fight has been prepared.");
        return false;
    }
    // SetCharacter writes into the first move set of slots 0 and 1 and SetStage into stage slot 0,
    // so all of these must exist before anything is written.
    if (config.characters.size() < 2 || config.stages.empty() || config.characters[0].moves.empty() ||
        config.characters[1].moves.empty()) {
        LogError(
            "The fight was not launched: the fight engine needs two character slots with a move set "
            "and one stage slot.");
        return false;
    }
    return true;
}

}  // namespace

void CustomMainMenuScreen::OnShow() {
    MainMenuScreen::OnShow();
    HighlightOption(FirstSelectableOption());
    StartCoroutine(StartLaunchingFight());
}

void CustomMainMenuScreen::DoFixedUpdate() {
    MainMenuScreen::DoFixedUpdate();
    DefaultNavigationSystem(moveCursorSound.Name(), selectSound.Name(), cancelSound.Name());
}

engine::Routine CustomMainMenuScreen::StartLaunchingFight() {
    co_await engine::NextFrame();

    globalInfo = &engine().Service<fightengine::FightEngine>().config;
    fightengine::GlobalConfig& config = *globalInfo;
    core::GameManager* hub = core::GameManager::Instance();
    fightengine::FightRoot* fightRoot = Fight();
    if (hub == nullptr || fightRoot == nullptr) {
        LogError("The fight was not launched: it needs the game hub and the fight of the scene.");
        co_return;
    }
    core::FightManager* fightManager = hub->FightManager();
    // The pointers to both heroes and the stage are dereferenced below without further tests,
    // which relies on this check.
    if (!CanLaunch(fightManager, config)) co_return;
    const PlayMode mode = hub->gameMode;

    config.roundOptions.totalRounds = TotalRounds(mode);

    fightengine::CharacterSlot& player = config.characters[0];
    fightengine::CharacterSlot& foe = config.characters[1];
    SetCharacter(player, *fightManager->playerGameCharacter);
    SetCharacter(foe, *fightManager->foeGameCharacter);

    const int playerLevel = fightManager->PlayerEffectiveLevel();
    const int foeLevel = fightManager->FoeEffectiveLevel();
    const bool online = mode == PlayMode::Online;
    // GetHealth takes the character's own level first, so the two calls swap the arguments. For a
    // player of level 10 and a foe of level 7 the player gets 1280 and the foe 680; online, levels
    // are ignored and both get 1000.
    int playerLife = online ? OnlineLifePoints : GetHealth(playerLevel, foeLevel);
    int foeLife = online ? OnlineLifePoints : GetHealth(foeLevel, playerLevel);

    // The first chapter eases the player in with a weaker foe.
    if (mode == PlayMode::Story) {
        // Multiplying before dividing matters in whole numbers: a foe with 992 points gets 3968 /
        // 5 = 793, while 4 / 5 taken first would be 0. Without a chapter the fight still starts,
        // at full life.
        core::StoryModeManager* story = hub->StoryModeManager();
        const core::StoryChapter* chapter = story != nullptr ? story->CurrentStoryChapterTemplate() : nullptr;
        if (chapter == nullptr)
            LogError("A story fight was launched without a current chapter; the foe keeps its full life.");
        else if (chapter->Identifier() == FirstStoryChapter)
            foeLife = foeLife * 4 / 5;
    }
    player.lifePoints = static_cast<float>(playerLife);
    foe.lifePoints = static_cast<float>(foeLife);

    const core::StageDefinition& stageDefinition = *fightManager->stageDefinition;
    SetStage(config.stages[0], stageDefinition);

    fightRoot->SetPlayer1(0);
    fightRoot->SetPlayer2(1);
    fightRoot->SetStage(0);

    SceneLighting& lighting = engine().Service<SceneLighting>();
    lighting.skybox = stageDefinition.skybox;
    lighting.ambientSkyColor = stageDefinition.ambientLightColor;
    lighting.UpdateEnvironment();

    config.gameMode = EngineGameMode(mode);
    fightRoot->SetCPU(1, false);
    fightRoot->SetCPU(2, FoeIsComputer(mode));

    // The mode was read before this wait, so the branch taken after it agrees with the rounds,
    // life and CPU settings already written, even if the hub's mode changes meanwhile.
    co_await engine::NextFrame();

    if (online) {
        // The network launch hosts or joins the game itself, so the routine must end before the
        // local StartGame.
        LaunchNetworkGame(*hub, *fightRoot);
        co_return;
    }
    fightRoot->StartGame();
}

void CustomMainMenuScreen::LaunchNetworkGame(core::GameManager& hub, fightengine::FightRoot& fightRoot) {
    fightengine::NetworkGameOptions options;
    engine::SettingsStore& settings = engine().Settings();
    if (settings.HasKey(fightengine::NetworkGameOptions::PortKey))
        options.port = settings.GetInt(fightengine::NetworkGameOptions::PortKey);
    // Stays false on every path that does not get a game going, including a client without an
    // address, so the one test at the end covers all failures.
    bool begun = false;
    if (hub.isNetworkHost) {
        begun = fightRoot.HostNetworkGame(options);
    } else {
        // The client plays on the host it exchanged the picks with in the lobby.
        const core::GameClient* client = hub.GameClient();
        // The lobby's address comes first and the prototype's is asked for only when that is
        // empty, whether for lack of a client or of an address.
        std::string address = client != nullptr ? client->RemoteIPAddress() : std::string();
        // The developer launcher's LAN prototype brings the host it exchanged with into the fight.
        if (address.empty())
            if (const CustomClient* prototype = engine().FindObjectOfType<CustomClient>())
                address = prototype->HostIpAddress();
        if (address.empty())
            LogError("The network game was not joined: there is no host to join.");
        else
            begun = fightRoot.JoinNetworkGame(address, options);
    }
    if (!begun) fightRoot.ShowScreen(fightengine::ScreenKind::ConnectionLost);
}

void CustomMainMenuScreen::SetCharacter(fightengine::CharacterSlot& baseCharacter,
                                        const core::GameCharacter& gameCharacter) {
    baseCharacter.characterName = gameCharacter.Name();
    // A hero without a definition gets empty names, not the template and avatar of whoever filled
    // the slot before.
    const std::shared_ptr<core::CharacterDefinition>& definition = gameCharacter.CharacterDefinition();
    baseCharacter.characterTemplate = definition ? definition->characterTemplate.Name() : std::string();
    baseCharacter.avatar = definition ? definition->avatar.Name() : std::string();
    baseCharacter.smallPortrait = gameCharacter.Portrait().texture;
    baseCharacter.largePortrait = gameCharacter.Portrait().texture;

    // CanLaunch has already ensured a move set, but this method is public and front() on an empty
    // list is undefined.
    if (baseCharacter.moves.empty()) baseCharacter.moves.resize(1);
    fightengine::MoveSet& moveSet = baseCharacter.moves.front();
    core::CharacterManager* catalogue = Catalogue();

    std::shared_ptr<core::GameCharacterAnimations> animations = gameCharacter.Animations();
    // A hero without animations of its own gets the catalogue's; with neither, the clips already
    // in the slot stay.
    if (!animations && catalogue != nullptr) animations = catalogue->DefaultAnimations();
    if (animations) {
        fightengine::BasicMoves& basic = moveSet.basicMoves;
        basic.idle.clip1 = animations->MainIdle().Name();
        basic.idle.clip2 = animations->SecondaryIdle().Name();
        basic.jumpStraight.clip1 = animations->Jumping().Name();
        basic.moveForward.clip1 = animations->MoveForward().Name();
        basic.crouching.clip1 = animations->Crouching().Name();
    }

    // Cleared for every hero, because the slot survives from launch to launch: one without an
    // intro would otherwise keep the intro of the hero before.
    moveSet.cinematicIntro = nullptr;

    std::vector<fightengine::MovePtr>& attacks = moveSet.attackMoves;
    // This must run before the appends below, or it would drop the new hero's tagged moves too.
    // Moves without the tag stay. Null entries go as well, and testing for them first keeps the
    // description from being read through a null pointer.
    std::erase_if(attacks, [](const fightengine::MovePtr& move) {
        return move == nullptr || utility::StringExtensions::ContainsIgnoreCase(
                                      move->description, core::GameCharacter::MoveTag());
    });

    std::shared_ptr<core::GameCharacterRegularMoveSet> regular = gameCharacter.RegularMoveSet();
    if (!regular && catalogue != nullptr) regular = catalogue->DefaultRegularMoveSet();
    if (regular) Append(attacks, regular->Moves());
    if (gameCharacter.PunchingComboSet()) Append(attacks, gameCharacter.PunchingComboSet()->ComboMoves());
    if (gameCharacter.KickingComboSet()) Append(attacks, gameCharacter.KickingComboSet()->ComboMoves());

    if (const std::shared_ptr<core::GameCharacterSignatureMoves>& signature =
            gameCharacter.SignatureMoves()) {
        if (fightengine::MovePtr intro = signature->Intro()) moveSet.cinematicIntro = std::move(intro);
        if (fightengine::MovePtr special = signature->Special()) attacks.push_back(std::move(special));
        if (fightengine::MovePtr ultimate = signature->Ultimate()) attacks.push_back(std::move(ultimate));
    }
}

void CustomMainMenuScreen::SetStage(fightengine::StageSlot& baseStage,
                                    const core::StageDefinition& stageDefinition) {
    baseStage.stageName = std::string();
    baseStage.stageTemplate = stageDefinition.stageTemplate.Name();
    baseStage.screenshot = stageDefinition.screenshot.name;
    baseStage.music = stageDefinition.music.Name();
    baseStage.leftBoundary = stageDefinition.leftBoundary;
    baseStage.rightBoundary = stageDefinition.rightBoundary;
    baseStage.groundFriction = stageDefinition.groundFriction;
}

int CustomMainMenuScreen::GetHealth(int levelOfCharacterToSet, int opponentLevel) {
    // Widened first, so that levels far apart cannot overflow before the clamp.
    const long long difference = static_cast<long long>(opponentLevel) - levelOfCharacterToSet;
    // The inner clamp makes the cast to int lossless; the outer one limits the difference to
    // -5..5. A level 1 hero against level 20 has difference 19, which becomes 5 and gives 600
    // points; the other side gets -5 and 1920.
    const int clamped = utility::IntegerExtensions::ClampTo(
        static_cast<int>(std::clamp<long long>(difference, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max())),
        -MaxLevelDifference, MaxLevelDifference);
    return LifeTable[static_cast<std::size_t>(clamped + MaxLevelDifference)];
}

}  // namespace fight
