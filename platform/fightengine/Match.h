#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/fightengine/CharacterRecord.h"
#include "platform/fightengine/Fighter.h"
#include "platform/fightengine/GlobalConfig.h"
#include "platform/fightengine/InputState.h"
#include "utility/Random.h"
#include "utility/Result.h"

namespace fightengine {

// Everything a match reports, in the order it happens. Every call is made from inside Step or
// Start; the records passed stay valid until the next Start.
class MatchListener {
public:
    virtual ~MatchListener() = default;
    virtual void OnGameBegin(const CharacterRecord&, const CharacterRecord&, const StageSlot&) {}
    virtual void OnGameEnd(const CharacterRecord& /*winner*/, const CharacterRecord& /*loser*/) {}
    virtual void OnRoundBegin(int /*roundNumber*/) {}
    virtual void OnRoundEnd(const CharacterRecord& /*winner*/, const CharacterRecord& /*loser*/) {}
    virtual void OnLifePointsChange(float /*newFloat*/, const CharacterRecord& /*player*/) {}
    virtual void OnTimer(float /*time*/) {}
    virtual void OnNewAlert(const std::string& /*msg*/, const CharacterRecord* /*player*/) {}
    virtual void OnTimeOver() {}
    virtual void OnHit(const HitBox&, const MoveInfo&, const CharacterRecord& /*attacker*/) {}
    virtual void OnBlock(const HitBox&, const MoveInfo&, const CharacterRecord& /*blocker*/) {}
    virtual void OnMove(const MoveInfo&, const CharacterRecord& /*performer*/) {}
    // A fighter's intro move, as the game's first round begins.
    virtual void OnIntroMove(const MoveInfo&, const CharacterRecord& /*performer*/) {}
    virtual void OnBasicMove(BasicMoveKind, const CharacterRecord&) {}
};

// What a game takes from the configuration when it starts; later changes to the configuration
// wait for the next game.
struct MatchSetup {
    CharacterSlot player1;
    CharacterSlot player2;
    StageSlot stage;
    RoundOptions roundOptions;
    AIOptions aiOptions;
    AlertTexts alertTexts;
    std::uint32_t seed = 1;
    bool player1Computer = false;
    bool player2Computer = true;
    // How well the computer plays the first player, when it does, from 0 to 1; none: as aiOptions.
    std::optional<float> player1Difficulty;

    // Empty when a slot index is out of range.
    static std::optional<MatchSetup> From(const GlobalConfig& config, int player1Slot, int player2Slot,
                                          int stageSlot);
};

// What a traced game needs to be played again: its seed and both players' inputs as scripts.
struct ReplayInputs {
    std::uint32_t seed = 0;
    std::array<InputScript, 2> scripts;
};

// Reads the seed and the input lines of a trace; fails on a trace without a seed or with an input
// line it cannot read.
utility::Result<ReplayInputs> ReplayFromTrace(std::span<const std::string> trace);

enum class MatchPhase { NotStarted, RoundIntro, Fighting, RoundOver, GameOver, Finished };

// One game between two fighters, advanced one fixed step of 1/60 s at a time. Deterministic: the
// setup, its seed and the inputs of every step decide everything; nothing reads a clock.
class Match {
public:
    static constexpr int StepsPerSecond = 60;
    static constexpr float StepSeconds = 1.0f / 60.0f;

    // The listener is observed, not owned; nullptr reports to nobody.
    void SetListener(MatchListener* value) { listener = value; }

    // A new game: both records are made afresh from the setup, then the game and its first round
    // begin. A running game is dropped.
    void Start(const MatchSetup& value) {
        Load(value);
        Begin();
    }
    // Start in two halves, so that a display made in between finds the records. Not from inside a
    // report of this match (an error of use: the step under way would go on with the new game).
    void Load(const MatchSetup& setup);
    void Begin();
    bool IsLoaded() const { return loaded; }
    // Inside Step, that is inside one of its reports.
    bool IsStepping() const { return stepping; }
    void Step();

    MatchPhase Phase() const { return phase; }
    bool IsRunning() const { return phase != MatchPhase::NotStarted && phase != MatchPhase::Finished; }
    // The game has been decided (its end handlers have run), whether or not its last pause is over.
    bool IsDecided() const { return phase == MatchPhase::GameOver || phase == MatchPhase::Finished; }
    std::int64_t Frame() const { return frame; }
    int CurrentRound() const { return round; }
    int TotalRounds() const { return setup.roundOptions.totalRounds; }
    int RoundsWon(int player) const { return wins.at(Index(player)); }
    // Seconds left in the round; infinity for a round without a time limit.
    float TimeRemaining() const;
    // After the game has been decided: the winner's player number, else 0.
    int Winner() const { return winner; }

    Fighter& GetFighter(int player) { return fighters.at(Index(player)); }
    const Fighter& GetFighter(int player) const { return fighters.at(Index(player)); }
    CharacterRecord& Player1() { return fighters[0].record; }
    CharacterRecord& Player2() { return fighters[1].record; }
    const StageSlot& Stage() const { return setup.stage; }
    const AlertTexts& Alerts() const { return setup.alertTexts; }

    // Input of a player under no script and no computer control, for the next step.
    void SetInput(int player, InputState input);
    // One step with both players' inputs given at once, replacing whatever was set: the network
    // game's lockstep feeds the two inputs of each frame this way. Scripts and computer players
    // still take their own.
    void StepWithInputs(const InputState& player1, const InputState& player2);
    void SetComputer(int player, bool on);
    // Settings of one computer player instead of the setup's shared ones (tests, tools).
    void SetComputerOptions(int player, const AIOptions& options) { GetFighter(player).ai.Reset(options); }
    // A script replaces every other input of that player until it is cleared.
    void SetScript(int player, InputScript script);
    void ClearScript(int player);

    void SetLife(int player, float life) { GetFighter(player).record.currentLifePoints = life; }
    void SetGauge(int player, float gauge) { GetFighter(player).record.currentGaugePoints = gauge; }
    // Taken at the next fighting step, like a life set to 0 from outside.
    void ForceKnockOut(int player) { SetLife(player, 0.0f); }
    void ForceTimeOver() { timeOverForced = true; }

    // A line for every report and every handler call, for tests, with the game's seed and every
    // change of a player's input, so that ReplayFromTrace plays the game again. Off by default: it
    // allocates.
    void EnableTrace(bool on) { tracing = on; }
    const std::vector<std::string>& Trace() const { return trace; }
    void ClearTrace() { trace.clear(); }

private:
    static std::size_t Index(int player);

    void ResetFighter(Fighter& fighter, const CharacterSlot& slot, int playerNum, bool isComputer);
    // The computer's options for that player.
    AIOptions ComputerOptions(int player) const;
    void BeginRound();
    void StepPhase();
    void StepFighting();
    InputState GatherInput(int index);
    void UpdateFighter(Fighter& fighter, const InputState& input);
    void UpdateStance(Fighter& fighter, const InputState& input);
    bool TryStartBufferedMove(Fighter& fighter);
    void UpdateInAir(Fighter& fighter);
    void StartMove(Fighter& fighter, const MoveInfo& chosen);
    void MoveBodies();
    void ResolveHits();
    bool Reaches(const Fighter& attacker, const Fighter& victim) const;
    void ApplyHit(Fighter& attacker, Fighter& victim, const MoveInfo& move);
    void Push(Fighter& attacker, Fighter& victim, float distance);
    void EnterBasicMove(Fighter& fighter, BasicMoveKind kind, CharacterState state);
    void FaceEachOther();
    void ClampGauges();
    // Ends the round when a fighter's life is gone; true when it did.
    bool CheckKnockOut();
    void TimeOver();
    void EndRound(Fighter* roundWinner);
    int StepsOf(float seconds) const;

    void ReportTimer();
    void ReportLifeChange(const Fighter& fighter);
    void Note(const char* what, const std::string& detail = {});
    void NoteInput(std::size_t index, const InputState& input);

    MatchSetup setup;
    MatchListener* listener = nullptr;
    std::array<Fighter, 2> fighters;
    std::array<std::optional<InputScript>, 2> scripts;
    std::array<InputState, 2> localInput;
    std::array<InputState, 2> tracedInput;  // the input last written to the trace
    std::array<int, 2> wins = {0, 0};
    utility::Random random;
    MatchPhase phase = MatchPhase::NotStarted;
    std::int64_t frame = 0;
    int round = 0;
    int roundsBegun = 0;
    int winner = 0;
    int phaseFrames = 0;  // steps left in the running pause
    int timerFrames = 0;  // steps left in the round; -1 without a time limit
    int lastShownSecond = -1;
    bool timeOverForced = false;
    bool replayRound = false;
    bool loaded = false;
    bool stepping = false;
    bool tracing = false;
    std::vector<std::string> trace;
};

}  // namespace fightengine
