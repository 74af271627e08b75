/*
 * Runs the fight of one scene: it turns the chosen slots into a loaded match, advances that match
 * from FixedUpdate, and passes its reports on to the battle display and the shared events. Awake
 * registers it as the match's listener, Start shows the main menu, StartGame replaces the menu
 * with the battle display, and FinishGame moves on to the next screen. With a network game
 * present, StepNetworkGame does the stepping with both sides' inputs; otherwise the match steps
 * with the local controls. gameActive, paused and finishHandled carry the game's progress between
 * these calls.
 */
#include "platform/fightengine/FightRoot.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/net/MatchHash.h"
#include "utility/Random.h"

namespace fightengine {

namespace {

// A fault in the game's handler is logged and the fight goes on, so one bad handler cannot leave
// a step half done.
using engine::Guarded;

// The screen of a slot, made on its host object; null for a slot never filled.
template <auto Slot>
Screen* MakeFrom(const ScreenSlots& slots, engine::GameObject& host) {
    // The slot is a template argument, so each instance is a plain function whose address can
    // stand in the constexpr table below.
    return (slots.*Slot).Make(host);
}

// Each kind of screen: the name of the object that hosts it and the slot that says its class.
struct ScreenEntry {
    ScreenKind kind;
    const char* objectName;
    Screen* (*make)(const ScreenSlots& slots, engine::GameObject& host);
};

constexpr ScreenEntry Screens[] = {
    {ScreenKind::MainMenu, "MainMenuScreen", &MakeFrom<&ScreenSlots::mainMenuScreen>},
    {ScreenKind::CharacterSelection, "CharacterSelectionScreen",
     &MakeFrom<&ScreenSlots::characterSelectionScreen>},
    {ScreenKind::Pause, "PauseScreen", &MakeFrom<&ScreenSlots::pauseScreen>},
    {ScreenKind::ConnectionLost, "ConnectionLostScreen", &MakeFrom<&ScreenSlots::connectionLostScreen>},
    {ScreenKind::AfterBattle, "AfterBattleScreen", &MakeFrom<&ScreenSlots::versusModeAfterBattleScreen>},
};

const ScreenEntry& EntryOf(ScreenKind kind) {
    for (const ScreenEntry& entry : Screens)
        if (entry.kind == kind) return entry;
    return Screens[0];  // every kind has its entry
}

}  // namespace

FightEngine& FightRoot::Shared() const {
    return engine().Service<FightEngine>();
}

void FightRoot::Awake() {
    match.SetListener(this);
    // Set before Start makes the first screen, so that screen can already find the fight through
    // CurrentFight.
    Shared().currentFight = this;
}

void FightRoot::Start() {
    if (!touchControls) touchControls = engine().FindObjectOfType<TouchControlsRig>();
    ShowScreen(ScreenKind::MainMenu);
}

void FightRoot::OnDestroy() {
    match.SetListener(nullptr);
    FightEngine& shared = Shared();
    // Another fight may have registered itself in the meantime; its entry must stay.
    if (shared.currentFight.Get() == nullptr || shared.currentFight.Get() == this)
        shared.currentFight.Reset();
}

void FightRoot::SetCPU(int player, bool on) {
    if (player != 1 && player != 2) {
        engine::Log::Error("[FightRoot] There is no player " + std::to_string(player) + ".");
        return;
    }
    // Remembered for later games as well, since StartGame copies these flags into each new setup.
    // A loaded match is told at once.
    computer[static_cast<std::size_t>(player - 1)] = on;
    if (match.IsLoaded()) match.SetComputer(player, on);
}

bool FightRoot::IsCPU(int player) const {
    return (player == 1 || player == 2) && computer[static_cast<std::size_t>(player - 1)];
}

float FightRoot::ComputerDifficulty(float fallback) {
    const engine::SettingsStore& settings = engine().Settings();
    if (!settings.HasKey(DifficultySetting)) return fallback;
    const float value = settings.GetFloat(DifficultySetting, fallback);
    // Written as a range that must hold, so NaN is refused along with values such as 1.5, and the
    // configured difficulty applies.
    if (value >= 0.0f && value <= 1.0f) return value;
    engine::Log::Warning(std::string("[FightRoot] The setting ") + DifficultySetting +
                         " must be from 0 to 1; the computer plays at " + std::to_string(fallback) + ".");
    return fallback;
}

// One setting does two things: its presence makes player 1 a computer, and its value is that
// computer's difficulty. A value outside 0..1 counts as not set, which leaves player 1 as SetCPU
// chose.
std::optional<float> FightRoot::Player1ComputerDifficulty() {
    const engine::SettingsStore& settings = engine().Settings();
    if (!settings.HasKey(Player1ComputerSetting)) return std::nullopt;
    const float value = settings.GetFloat(Player1ComputerSetting, -1.0f);
    if (value >= 0.0f && value <= 1.0f) return value;
    return std::nullopt;
}

bool FightRoot::StartGame() {
    if (match.IsStepping()) {
        // Asked from a handler of the running game: the step finishes first, then the game starts.
        startRequested = true;
        // True means that the request was taken. The start itself comes later and can still be
        // refused over the slots.
        return true;
    }
    const GlobalConfig& config = Shared().config;
    std::optional<MatchSetup> setup = MatchSetup::From(config, player1Slot, player2Slot, stageSlot);
    if (!setup) {
        engine::Log::Error("[FightRoot] The game was not started: character slots " +
                           std::to_string(player1Slot) + " and " + std::to_string(player2Slot) +
                           " and stage slot " + std::to_string(stageSlot) +
                           " are not all in the configuration.");
        return false;
    }
    setup->aiOptions.difficulty = ComputerDifficulty(setup->aiOptions.difficulty);
    setup->player1Computer = computer[0];
    setup->player2Computer = computer[1];
    // Ignored in a network game, where both sides are people and a setting on one machine would
    // make the two matches differ.
    if (const std::optional<float> player1 = Player1ComputerDifficulty(); player1 && !network) {
        setup->player1Computer = true;
        setup->player1Difficulty = player1;
    }
    // Both sides have to draw the same random numbers, so the network game's seed replaces the
    // configured one.
    if (network) setup->seed = network->Seed();
    // The slots are checked before anything is torn down, so a refused start leaves the current
    // screen and any earlier game untouched.
    HideCurrentScreen();
    DropBattleDisplay();
    paused = false;
    finishHandled = false;
    gameActive = true;
    if (!touchControls) touchControls = engine().FindObjectOfType<TouchControlsRig>();

    // The order matters from here on. The bodies and the display read their fighters from the
    // loaded match, so Load comes first; Begin comes last, so that whatever the match reports from
    // then on finds the display in place.
    match.Load(*setup);
    MakeBodies(*setup);
    BattleGUI* display = nullptr;
    // Made as a template is: the creation steps run once the maker has built the whole display.
    engine().Instantiate([&](engine::GameObject& host) { display = config.screens.battleGUI.Make(host); },
                         "BattleGUI", &gameObject());
    // Stays null when no battle display is configured; the game then runs without one, and the
    // forwarding handlers below skip it.
    battleDisplay = display;
    if (display) Guarded([display] { display->OnShow(); });
    Shared().PlayMusic(setup->stage.music);
    match.Begin();
    return true;
}

void FightRoot::ShowScreen(ScreenKind kind) {
    HideCurrentScreen();
    // The pause screen lies over a game that will go on, so the display and both flags are left
    // alone for it.
    if (kind != ScreenKind::Pause) {
        // Any other screen takes the fight's place: the game shown so far is over for this scene.
        DropBattleDisplay();
        gameActive = false;
        paused = false;
    }
    const ScreenSlots& slots = Shared().config.screens;
    const ScreenEntry& entry = EntryOf(kind);
    Screen* screen = nullptr;
    const auto make = [&](engine::GameObject& host) { screen = entry.make(slots, host); };
    engine().Instantiate(make, entry.objectName, &gameObject());
    // Screen and kind are recorded before OnShow, so a pause screen that calls PauseGame(false)
    // from that hook is recognised and hidden.
    currentScreen = screen;
    currentKind = kind;
    if (screen) Guarded([screen] { screen->OnShow(); });
}

void FightRoot::HideCurrentScreen() {
    Screen* screen = currentScreen.Get();
    if (screen == nullptr) return;
    currentScreen.Reset();  // before the hook, so a hook that shows another screen hides nothing twice
    Guarded([screen] { screen->OnHide(); });
    engine::Destroy(&screen->gameObject());
}

void FightRoot::DropBattleDisplay() {
    BattleGUI* display = battleDisplay.Get();
    if (display == nullptr) return;
    // Cleared before the hook, so that an OnHide which shows a screen or starts a game finds no
    // display to drop a second time.
    battleDisplay.Reset();
    Guarded([display] { display->OnHide(); });
    engine::Destroy(&display->gameObject());
}

void FightRoot::PauseGame(bool pause) {
    if (pause) {
        // A refused pause changes nothing and calls no hook, so OnGamePaused reports real changes
        // only. Callers check IsPaused to learn the outcome.
        if (!gameActive || paused || !match.IsRunning()) return;
        paused = true;
    } else {
        // Comes before the paused test, so the pause screen goes away even when the game was not
        // paused. currentKind keeps its value after a screen is hidden; with nothing shown,
        // HideCurrentScreen simply returns.
        if (currentKind == ScreenKind::Pause) HideCurrentScreen();
        if (!paused) return;
        paused = false;
    }
    if (BattleGUI* display = battleDisplay.Get()) Guarded([display, pause] { display->OnGamePaused(pause); });
}

CharacterRecord* FightRoot::GetPlayer1() {
    // Hands out the match's own record, not a copy, so life or gauge points written through it
    // reach the fight.
    return match.IsLoaded() ? &match.Player1() : nullptr;
}
CharacterRecord* FightRoot::GetPlayer2() {
    return match.IsLoaded() ? &match.Player2() : nullptr;
}
const CharacterRecord* FightRoot::GetPlayer1() const {
    return match.IsLoaded() ? &match.GetFighter(1).Character() : nullptr;
}
const CharacterRecord* FightRoot::GetPlayer2() const {
    return match.IsLoaded() ? &match.GetFighter(2).Character() : nullptr;
}

HitBoxesScript* FightRoot::GetBody(int player) const {
    if (player != 1 && player != 2) return nullptr;
    return bodies[static_cast<std::size_t>(player - 1)].Get();
}

void FightRoot::MakeBodies(const MatchSetup& setup) {
    const CharacterSlot* slots[2] = {&setup.player1, &setup.player2};
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        // The bodies of the previous game are replaced, not reused, since the new characters may
        // have other templates.
        if (HitBoxesScript* old = bodies[i].Get()) engine::Destroy(&old->gameObject());
        bodies[i].Reset();
        const std::string& model = slots[i]->characterTemplate;
        engine::GameObject* body = nullptr;
        if (!model.empty() && engine::TemplateRegistry::Has(model))
            Guarded([&] { body = engine().Instantiate(model, &gameObject()); });
        // Reached when the character names no registered template or when making it failed, so a
        // fighter still gets a body.
        if (body == nullptr) body = &gameObject().AddChild("Fighter");
        body->SetName("Player" + std::to_string(i + 1));
        HitBoxesScript* script = body->GetComponent<HitBoxesScript>();
        // A template may bring its own hit boxes; they are built only on a body that has none.
        if (script == nullptr) script = &HitBoxesScript::Build(*body);
        script->playerNumber = static_cast<int>(i) + 1;
        bodies[i] = script;
    }
    // Puts the new bodies at their starting positions without waiting for the first step.
    PlaceBodies();
}

void FightRoot::PlaceBodies() {
    if (!match.IsLoaded()) return;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        HitBoxesScript* body = bodies[i].Get();
        if (body == nullptr) continue;
        const CharacterRecord& record = match.GetFighter(static_cast<int>(i) + 1).Character();
        // The match decides where fighters are and the scene follows: a record at position -2 and
        // height 0.5 puts the body at (-2, 0.5, 0).
        body->gameObject().transform().SetLocalPosition({record.position, record.height, 0.0f});
    }
}

const Fighter* FightRoot::GetControls(int player) const {
    if (!match.IsLoaded() || (player != 1 && player != 2)) return nullptr;
    return &match.GetFighter(player);
}

// Player 1 has the controls when neither side is a computer. With both set to computer the result
// is 0, and FixedUpdate passes no local input.
int FightRoot::LocalPlayer() const {
    if (!computer[0]) return 1;
    if (!computer[1]) return 2;
    return 0;
}

void FightRoot::SampleControls() {
    InputState input;
    if (const TouchControlsRig* rig = touchControls.Get()) input = rig->Sample();
    std::vector<SynchronisedAction>& pending = Shared().PendingSynchronisedActions();
    for (const SynchronisedAction& action : pending) input.pressedButtons |= InputState::Bit(action.button);
    // Emptied on every fixed update, even while paused or without a game, so an old press cannot
    // fire when play resumes.
    pending.clear();
    controlsInput = input;
}

bool FightRoot::HostNetworkGame(const NetworkGameOptions& options) {
    auto next = std::make_unique<NetworkGame>();
    // The host picks the seed both sides play with: the configuration's, or one from the game's generator.
    const std::optional<std::uint32_t> configured = Shared().config.seed;
    const std::uint32_t seed = configured ? *configured : utility::Random::Shared().NextUInt32();
    const utility::Status hosting = next->Host(options, seed, engine::Time::realtimeSinceStartup());
    if (!hosting) {
        engine::Log::Error("[FightRoot] The network game cannot be hosted: " + hosting.Error() + ".");
        return false;
    }
    // The new game takes over only once hosting has succeeded, so a failed attempt leaves an
    // earlier network game in place.
    network = std::move(next);
    networkGameStarted = false;
    return true;
}

bool FightRoot::JoinNetworkGame(const std::string& address, const NetworkGameOptions& options) {
    auto next = std::make_unique<NetworkGame>();
    // No seed is passed on this side; StartGame asks the network game for it later.
    const utility::Status joining = next->Join(address, options, engine::Time::realtimeSinceStartup());
    if (!joining) {
        engine::Log::Error("[FightRoot] The network game at " + address +
                           " cannot be joined: " + joining.Error() + ".");
        return false;
    }
    network = std::move(next);
    networkGameStarted = false;
    return true;
}

// Returns true on every path, so the local branch of FixedUpdate does not run while a network game
// exists.
bool FightRoot::StepNetworkGame() {
    NetworkGame& game = *network;
    // Tested before Poll, so a loss already seen on an earlier step does not bring up the
    // connection screen again each time.
    if (game.IsLost()) return true;
    game.Poll(engine::Time::realtimeSinceStartup());
    if (game.IsLost()) {
        game.Shutdown();
        ShowScreen(ScreenKind::ConnectionLost);
        return true;
    }
    if (!game.IsReady()) return true;
    if (!networkGameStarted) {
        // Both players are people, each on their own side.
        computer = {false, false};
        // Stays false when StartGame refuses, so the start is tried again on the next step.
        networkGameStarted = StartGame();
        return true;
    }
    if (!gameActive || !match.IsRunning()) return true;
    // Local input does not go straight to the match. It comes back below paired with the other
    // side's input for the same frame; until a pair is available, the match stands still.
    game.SubmitLocalInput(controlsInput);
    // Inputs that came in a burst are played one frame per step; the slower side catches up by
    // the lockstep itself, since neither side runs more than the delay ahead.
    if (const std::optional<std::array<InputState, 2>> inputs = game.NextFrameInputs()) {
        match.StepWithInputs((*inputs)[0], (*inputs)[1]);
        game.FrameStepped(MatchHash(match));
        if (match.IsDecided()) game.Finish();
        if (match.Phase() == MatchPhase::Finished && !finishHandled) FinishGame();
        PlaceBodies();
    }
    return true;
}

void FightRoot::FixedUpdate() {
    SampleControls();
    if (network && StepNetworkGame()) {
        // The network game stepped (or waited); the screens still run below.
    } else if (gameActive && !paused && match.IsRunning()) {
        if (const int local = LocalPlayer()) match.SetInput(local, controlsInput);
        match.Step();
        // The request is cleared as it is read, so it starts one game. It also goes before the
        // finish: a step that ends the game while a handler asks for a new one leads straight into
        // that game, with no after-battle screen.
        if (std::exchange(startRequested, false))
            StartGame();
        else if (match.Phase() == MatchPhase::Finished && !finishHandled)
            FinishGame();
        PlaceBodies();
    }
    // Display and screen are looked up again here, because the step above may have replaced or
    // removed either.
    if (BattleGUI* display = battleDisplay.Get()) Guarded([display] { display->DoFixedUpdate(); });
    if (Screen* screen = currentScreen.Get()) Guarded([screen] { screen->DoFixedUpdate(); });
}

void FightRoot::FinishGame() {
    // Set before ShowScreen, whose hooks may call StartGame, which clears the flag for the new
    // game. Set afterwards, it would mark the new game's end as already handled.
    finishHandled = true;
    // The training room goes back to its main menu, which launches the same fight again.
    const bool training = Shared().config.gameMode == GameMode::TrainingRoom;
    ShowScreen(training ? ScreenKind::MainMenu : ScreenKind::AfterBattle);
}

void FightRoot::OnGameBegin(const CharacterRecord& player1, const CharacterRecord& player2,
                            const StageSlot& stage) {
    if (BattleGUI* display = battleDisplay.Get())
        Guarded([&] { display->OnGameBegin(player1, player2, stage); });
    // Guarded apart from the display, so a fault in the display's handler does not keep the event
    // from its subscribers.
    Guarded([&] { Shared().OnGameBegin.Raise(player1, player2, stage); });
}

void FightRoot::OnGameEnd(const CharacterRecord& winner, const CharacterRecord& loser) {
    if (BattleGUI* display = battleDisplay.Get()) Guarded([&] { display->OnGameEnd(winner, loser); });
    Guarded([&] { Shared().OnGameEnd.Raise(winner, loser); });
}

// The shared engine has no events for rounds, life points, the timer or alerts, so from here to
// OnTimeOver the display is the only receiver.
void FightRoot::OnRoundBegin(int roundNumber) {
    if (BattleGUI* display = battleDisplay.Get()) Guarded([&] { display->OnRoundBegin(roundNumber); });
}

void FightRoot::OnRoundEnd(const CharacterRecord& winner, const CharacterRecord& loser) {
    if (BattleGUI* display = battleDisplay.Get()) Guarded([&] { display->OnRoundEnd(winner, loser); });
}

void FightRoot::OnLifePointsChange(float newFloat, const CharacterRecord& player) {
    if (BattleGUI* display = battleDisplay.Get())
        Guarded([&] { display->OnLifePointsChange(newFloat, player); });
}

void FightRoot::OnTimer(float time) {
    if (BattleGUI* display = battleDisplay.Get()) Guarded([&] { display->OnTimer(time); });
}

void FightRoot::OnNewAlert(const std::string& msg, const CharacterRecord* player) {
    if (BattleGUI* display = battleDisplay.Get()) Guarded([&] { display->OnNewAlert(msg, player); });
}

void FightRoot::OnTimeOver() {
    if (BattleGUI* display = battleDisplay.Get()) Guarded([&] { display->OnTimeOver(); });
}

// The reverse holds for hits, blocks and moves: the display has no handler for them, and they go
// to the subscribers alone. A subscriber may call StartGame here, since during a step it only
// notes the request.
void FightRoot::OnHit(const HitBox& hitBox, const MoveInfo& move, const CharacterRecord& attacker) {
    Guarded([&] { Shared().OnHit.Raise(hitBox, move, attacker); });
}

void FightRoot::OnBlock(const HitBox& hitBox, const MoveInfo& move, const CharacterRecord& blocker) {
    Guarded([&] { Shared().OnBlock.Raise(hitBox, move, blocker); });
}

void FightRoot::OnMove(const MoveInfo& move, const CharacterRecord& performer) {
    Guarded([&] { Shared().OnMove.Raise(move, performer); });
}

void FightRoot::OnIntroMove(const MoveInfo& move, const CharacterRecord& performer) {
    Guarded([&] { Shared().OnIntroMove.Raise(move, performer); });
}

// The record is passed by reference and changes with later steps, so a subscriber that needs
// today's values later has to copy them.
void FightRoot::OnBasicMove(BasicMoveKind kind, const CharacterRecord& character) {
    Guarded([&] { Shared().OnBasicMove.Raise(kind, character); });
}

}  // namespace fightengine
