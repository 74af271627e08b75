/*
 * Plays a match in fixed steps, from the setup to the deciding win. Load copies and repairs the
 * setup and builds both fighters, Begin opens the first round, and each Step then advances the
 * current phase: intro, fight, pause between rounds or end of the game. A fighting step gathers
 * both inputs, updates both fighters, moves and separates the bodies, judges the hits and last
 * looks at the lives and the clock. The fighters point at each other and share one random
 * generator, one frame counter and one trace.
 */
#include "platform/fightengine/Match.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "utility/Exceptions.h"

namespace fightengine {

namespace {

constexpr float Gravity = 30.0f;
// A standing attack reaches a jumping fighter only this close to the ground, unless it is an
// upward (anti-air) move.
constexpr float AntiAirHeight = 0.8f;
constexpr std::uint8_t ThrowButtons = InputState::Bit(1) | InputState::Bit(2);

// Pushback, as the distance a hit or a block pushes on a stage of the reference friction; a
// slipperier stage pushes further. A combo's first hits push little, so a chain connects; later
// ones push harder and harder, so the combo runs out of reach.
constexpr float HitPushDistance = 0.03f;
constexpr int GentlePushHits = 3;
constexpr float BlockPushDistance = 0.2f;
constexpr float KnockDownPushDistance = 0.9f;
constexpr float ReferenceFriction = 100.0f;
// Push divides by the friction, so this floor keeps a stage with none, or a negative one, from
// giving an infinite or undefined speed.
constexpr float LeastFriction = 1.0f;
constexpr float BlockedGaugeShare = 0.5f;
// A combo's first hits deal their full damage, every later one less, down to a floor.
constexpr int FullDamageHits = 3;
constexpr float DamageScaleStep = 0.2f;
constexpr float LeastDamageScale = 0.4f;
// The hit of a combo that knocks down whatever the move, so no sequence stuns for ever.
constexpr int KnockDownComboHits = 6;
constexpr int KnockDownFrames = 45;    // on the ground and getting up: cannot act nor be hit
constexpr int WakeUpGraceFrames = 10;  // standing again and free, but not yet hittable
constexpr float StartingGap = 2.5f;    // each fighter's distance from the stage's middle at a round's start
constexpr int InputBufferFrames = 8;
constexpr float LongestDelay = 3600.0f;

// The vertical part wins over the horizontal, so a diagonal down and forward asks for a Down move.
// With the opponent on the left (toward is -1), a stick at +1 is Back.
MoveDirection RelativeDirection(const InputState& input, int toward) {
    if (input.vertical < 0) return MoveDirection::Down;
    if (input.vertical > 0) return MoveDirection::Up;
    if (input.horizontal != 0 && input.horizontal == toward) return MoveDirection::Forward;
    if (input.horizontal != 0) return MoveDirection::Back;
    return MoveDirection::None;
}

// Buttons pressed together count as the lowest of them: 2 and 3 give 2. Zero means no button.
int LowestButton(std::uint8_t buttons) {
    for (int button = 1; button <= 4; ++button)
        if ((buttons & InputState::Bit(button)) != 0) return button;
    return 0;
}

// The push of the hit-th hit of a combo (1 for the first).
float HitPushFor(int hit) {
    const int k = std::max(1, hit);
    // Hits 1 to 3 push 0.03, 0.06 and 0.09; from the fourth on the second factor grows too, so hit
    // 4 pushes 0.03 * 4 * 2 = 0.24 and hit 5 pushes 0.03 * 5 * 3 = 0.45.
    return HitPushDistance * static_cast<float>(k) * static_cast<float>(1 + std::max(0, k - GentlePushHits));
}

// With 0, 1 or 2 hits before it a hit does full damage; with 3, 4 and 5 before it, 0.8, 0.6 and
// 0.4 of it, and 0.4 is the floor from there on.
float DamageScaleFor(int hitsBefore) {
    if (hitsBefore < FullDamageHits) return 1.0f;
    return std::max(LeastDamageScale,
                    1.0f - DamageScaleStep * static_cast<float>(hitsBefore - FullDamageHits + 1));
}

// The engine's own throw and jumping attacks, for fighters whose slot brings none.
const MovePtr& DefaultThrow() {
    static const MovePtr move = [] {
        MovePtr grab = MoveInfo::Make("Throw", 1, 3, 2, 24, 80.0f, 0.35f);
        grab->blockable = false;
        grab->grab = true;
        return grab;
    }();
    return move;
}

// The airborne mark matters: MoveBodies ends a move that carries it when the fighter lands, while
// one without it would run on along the ground.
const std::vector<MovePtr>& DefaultAirMoves() {
    static const std::vector<MovePtr> moves = [] {
        MovePtr punch = MoveInfo::Make("Jump Punch", 1, 4, 6, 6, 40.0f, 1.0f);
        MovePtr kick = MoveInfo::Make("Jump Kick", 2, 6, 6, 8, 55.0f, 1.3f);
        punch->airborne = true;
        kick->airborne = true;
        return std::vector<MovePtr>{punch, kick};
    }();
    return moves;
}

std::string Number(float value) {
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char text[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // and it ignores the locale, so a trace does not change with the machine's language settings.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string Player(const CharacterRecord& record) {
    return "P" + std::to_string(record.playerNum);
}

}  // namespace

// Slots count from 0, and one bad slot fails the whole setup: nothing is clamped or replaced by a
// default.
std::optional<MatchSetup> MatchSetup::From(const GlobalConfig& config, int player1Slot, int player2Slot,
                                           int stageSlot) {
    const auto characterCount = static_cast<int>(config.characters.size());
    const auto stageCount = static_cast<int>(config.stages.size());
    if (player1Slot < 0 || player1Slot >= characterCount || player2Slot < 0 ||
        player2Slot >= characterCount || stageSlot < 0 || stageSlot >= stageCount)
        return std::nullopt;
    MatchSetup setup;
    setup.player1 = config.characters[static_cast<std::size_t>(player1Slot)];
    setup.player2 = config.characters[static_cast<std::size_t>(player2Slot)];
    setup.stage = config.stages[static_cast<std::size_t>(stageSlot)];
    setup.roundOptions = config.roundOptions;
    setup.aiOptions = config.aiOptions;
    setup.alertTexts = config.alertTexts;
    // The seed is settled here and kept in the setup, so loading the same setup again starts from
    // the same random numbers, drawn seed or not.
    setup.seed = config.seed ? *config.seed : utility::Random::Shared().NextUInt32();
    return setup;
}

std::size_t Match::Index(int player) {
    if (player != 1 && player != 2) throw utility::ArgumentOutOfRangeException("player");
    return static_cast<std::size_t>(player - 1);
}

float Match::TimeRemaining() const {
    if (timerFrames < 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(timerFrames) / static_cast<float>(StepsPerSecond);
}

int Match::StepsOf(float seconds) const {
    // Written as a negated test so that NaN gives no steps, like zero and negative times. The cap
    // below also turns an infinite time into 3600 seconds, which keeps the rounded product within
    // an int.
    if (!(seconds > 0.0f)) return 0;
    return static_cast<int>(std::lround(std::min(seconds, LongestDelay) * StepsPerSecond));
}

// Only the presses add up; the stick and the held buttons are those of the last call. Button 1 and
// then button 2 tapped before the same step therefore arrive together, which UpdateFighter takes
// as a throw.
void Match::SetInput(int player, InputState input) {
    InputState& slot = localInput[Index(player)];
    // Presses wait for the step that takes them, however often the input is set before it.
    input.pressedButtons |= slot.pressedButtons;
    slot = input;
}

void Match::StepWithInputs(const InputState& player1, const InputState& player2) {
    // Replaces the waiting input whole, so presses left by SetInput are dropped here. A script or
    // the computer still takes precedence over these inputs in GatherInput.
    localInput = {player1, player2};
    Step();
}

void Match::SetComputer(int player, bool on) {
    Fighter& fighter = GetFighter(player);
    // The reset happens only on the change from off to on; switching on a computer that is already
    // playing must not make it forget what it was doing.
    if (on && !fighter.computer) fighter.ai.Reset(ComputerOptions(player));
    fighter.computer = on;
}

void Match::SetScript(int player, InputScript script) {
    // Load does not touch the scripts, so one may be set before or after it. Its frames count from
    // the load and include the steps of intros and pauses.
    scripts[Index(player)] = std::move(script);
}

void Match::ClearScript(int player) {
    scripts[Index(player)].reset();
}

// Builds a whole new fighter and moves it into place, so no state of an earlier match can linger.
// That also drops the link to the opponent, which Load sets again afterwards.
void Match::ResetFighter(Fighter& fighter, const CharacterSlot& slot, int playerNum, bool isComputer) {
    Fighter fresh;
    CharacterRecord& record = fresh.record;
    record.playerNum = playerNum;
    record.characterName = slot.characterName;
    record.smallPortrait = slot.smallPortrait;
    record.largePortrait = slot.largePortrait;
    record.lifePoints = slot.lifePoints;
    record.currentLifePoints = slot.lifePoints;
    // With the zero as its first argument, std::max returns it for NaN as well as for negative
    // values. The order of the arguments matters here and for the body width below.
    record.maxGaugePoints = std::max(0.0f, slot.maxGaugePoints);
    fresh.physics = slot.physics;
    fresh.physics.bodyWidth = std::max(0.0f, fresh.physics.bodyWidth);
    if (!slot.moves.empty()) {
        // Only the slot's first move set is used. Its moves are sorted by kind, with the grab test
        // first: the first grab becomes the throw, further grabs are ignored, and a move marked
        // both grab and airborne counts as a grab.
        for (const MovePtr& move : slot.moves.front().attackMoves) {
            if (!move) continue;
            if (move->grab) {
                if (!fresh.throwMove) fresh.throwMove = move;
            } else if (move->airborne) {
                fresh.airMoves.push_back(move);
            } else {
                fresh.moves.push_back(move);
            }
        }
        fresh.intro = slot.moves.front().cinematicIntro;
    }
    if (!fresh.throwMove) fresh.throwMove = DefaultThrow();
    if (fresh.airMoves.empty()) fresh.airMoves = DefaultAirMoves();
    fresh.computer = isComputer;
    fresh.ai.Reset(ComputerOptions(playerNum));
    fighter = std::move(fresh);
}

AIOptions Match::ComputerOptions(int player) const {
    AIOptions options = setup.aiOptions;
    if (player == 1 && setup.player1Difficulty) options.difficulty = *setup.player1Difficulty;
    return options;
}

void Match::Load(const MatchSetup& value) {
    // The step under way holds pointers to the fighters and their moves, which a load from inside
    // a report would replace beneath it.
    if (stepping)
        throw utility::InvalidOperationException("A match cannot start again from inside its own step.");
    setup = value;
    loaded = true;
    phase = MatchPhase::NotStarted;
    setup.roundOptions.totalRounds = std::max(1, setup.roundOptions.totalRounds);
    // MoveBodies clamps between the boundaries and Push measures the room up to them; both need
    // the left one to be the smaller.
    if (setup.stage.rightBoundary < setup.stage.leftBoundary)
        std::swap(setup.stage.leftBoundary, setup.stage.rightBoundary);
    random = utility::Random(setup.seed);
    frame = 0;
    round = 1;
    winner = 0;
    wins = {0, 0};
    replayRound = false;
    roundsBegun = 0;
    localInput = {};
    tracedInput = {};
    trace.clear();
    ResetFighter(fighters[0], setup.player1, 1, setup.player1Computer);
    ResetFighter(fighters[1], setup.player2, 2, setup.player2Computer);
    // Has to follow both resets, since each overwrites its whole fighter, this pointer included.
    fighters[0].opponent = &fighters[1];
    fighters[1].opponent = &fighters[0];
}

// Does nothing before a load or once the match has begun, so a second call cannot restart the
// round. Between Load and Begin the lives may still be set for the first round.
void Match::Begin() {
    if (!loaded || phase != MatchPhase::NotStarted) return;
    if (tracing) {
        Note("Seed", std::to_string(setup.seed));
        Note("GameBegin", Player(fighters[0].record) + " " + Player(fighters[1].record));
    }
    if (listener) listener->OnGameBegin(fighters[0].record, fighters[1].record, setup.stage);
    BeginRound();
}

void Match::BeginRound() {
    const float middle = (setup.stage.leftBoundary + setup.stage.rightBoundary) * 0.5f;
    const int sides[2] = {-1, 1};
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        Fighter& fighter = fighters[i];
        // The game may set the lives for the first round (carried-over health); every later round,
        // a replayed first round too, refills them.
        if (roundsBegun > 0) fighter.record.currentLifePoints = fighter.record.lifePoints;
        // On a stage from -10 to 10 the fighters start at -2.5 and 2.5, facing +1 and -1. The
        // gauges are not reset here: they carry over from round to round, and only Load empties
        // them.
        fighter.record.position = middle + static_cast<float>(sides[i]) * StartingGap;
        fighter.record.height = 0.0f;
        fighter.record.facing = -sides[i];
        fighter.record.state = CharacterState::Idle;
        fighter.move = nullptr;
        fighter.moveFrame = 0;
        fighter.linkSource = nullptr;
        fighter.linkFrame = 0;
        fighter.moveHasHit = false;
        fighter.hitStun = 0;
        fighter.blockStun = 0;
        fighter.downFrames = 0;
        fighter.invulnerableFrames = 0;
        fighter.comboHits = 0;
        fighter.guardHits = 0;
        fighter.pushSpeed = 0.0f;
        fighter.airSpeed = 0.0f;
        fighter.verticalSpeed = 0.0f;
        fighter.holdingBack = false;
        fighter.holdingDown = false;
        fighter.airAttackUsed = false;
        fighter.basicMove = BasicMoveKind::Idle;
        fighter.bufferedButton = 0;
        fighter.bufferFrames = 0;
        fighter.bufferedThrow = false;
    }
    const bool firstOfTheGame = roundsBegun == 0;
    ++roundsBegun;
    // All speeds are zero now, so this only corrects the places: on a stage narrower than the
    // starting distance it brings both fighters back inside the boundaries and apart.
    MoveBodies();
    // A negative count means no time limit. A positive round time gets at least one frame, because
    // rounding to 0 would mean that the time is already up.
    timerFrames =
        setup.roundOptions.roundTime > 0.0f ? std::max(1, StepsOf(setup.roundOptions.roundTime)) : -1;
    // No count of seconds equals this value, so ReportTimer below reports each round's starting
    // time even if the last round ended on the same figure.
    lastShownSecond = std::numeric_limits<int>::min();
    timeOverForced = false;
    phaseFrames = StepsOf(setup.roundOptions.delayBeforeFight);
    // The game opens with both intro moves, and the fight waits for them.
    if (firstOfTheGame)
        for (const Fighter& fighter : fighters)
            if (fighter.intro) phaseFrames = std::max(phaseFrames, fighter.intro->TotalFrames());
    phase = phaseFrames > 0 ? MatchPhase::RoundIntro : MatchPhase::Fighting;
    if (tracing) Note("RoundBegin", std::to_string(round));
    if (listener) listener->OnRoundBegin(round);
    if (firstOfTheGame)
        for (const Fighter& fighter : fighters) {
            if (!fighter.intro) continue;
            if (tracing) Note("Intro", Player(fighter.record) + " " + fighter.intro->moveName);
            if (listener) listener->OnIntroMove(*fighter.intro, fighter.record);
        }
    ReportTimer();
}

void Match::Step() {
    // A report that steps its own match would run the step twice over.
    if (stepping || !IsRunning()) return;
    struct Stepping {
        bool& flag;
        explicit Stepping(bool& value) : flag(value) { flag = true; }
        ~Stepping() { flag = false; }  // also when a report throws
        Stepping(const Stepping&) = delete;
        Stepping& operator=(const Stepping&) = delete;
    } scope(stepping);
    StepPhase();
    // A press counts on the step that takes it; between rounds nobody takes it, and it is dropped.
    for (InputState& input : localInput) input.pressedButtons = 0;
    // Raised last, so whatever a step notes carries the number its scripts were sampled with; that
    // is what lines the inputs of a trace up with their replay.
    ++frame;
}

void Match::StepPhase() {
    switch (phase) {
        case MatchPhase::NotStarted:
        case MatchPhase::Finished:
            return;
        case MatchPhase::RoundIntro:
            // The round is on: a life taken from outside or a forced time-over counts already.
            if (CheckKnockOut()) break;
            if (timeOverForced) {
                TimeOver();
                break;
            }
            // An intro of 3 frames lasts 3 steps: the third brings the count to 0 and switches the
            // phase, and the fourth is the first to fight. A pause of 0 frames still takes one
            // step.
            if (phaseFrames > 0) --phaseFrames;
            if (phaseFrames == 0) phase = MatchPhase::Fighting;
            break;
        case MatchPhase::Fighting:
            StepFighting();
            break;
        case MatchPhase::RoundOver:
            if (phaseFrames > 0) --phaseFrames;
            if (phaseFrames == 0) {
                // A drawn round is fought again under its old number.
                if (!replayRound) ++round;
                replayRound = false;
                BeginRound();
            }
            break;
        case MatchPhase::GameOver:
            if (phaseFrames > 0) --phaseFrames;
            if (phaseFrames == 0) {
                phase = MatchPhase::Finished;
                if (tracing) Note("Finished");
            }
            break;
    }
}

void Match::StepFighting() {
    // Lives and gauges may have been changed from outside since the last step, so both are checked
    // before any fighter acts on them.
    ClampGauges();
    if (CheckKnockOut()) return;
    // Both inputs are taken before either fighter moves, so a computer player does not answer what
    // the other does in this same step. Player 1 comes first each time, which keeps the use of the
    // shared random generator in a fixed order for a given seed.
    const InputState first = GatherInput(0);
    const InputState second = GatherInput(1);
    if (tracing) {
        NoteInput(0, first);
        NoteInput(1, second);
    }
    UpdateFighter(fighters[0], first);
    UpdateFighter(fighters[1], second);
    MoveBodies();
    FaceEachOther();
    ResolveHits();
    ClampGauges();
    if (CheckKnockOut()) return;
    // The knock-out check above comes first, so a life lost on the last frame ends the round as a
    // knock-out and not by time. A count of -1 (no limit) is neither lowered here nor equal to 0
    // below.
    if (timerFrames > 0) {
        --timerFrames;
        ReportTimer();
    }
    if (timerFrames == 0 || timeOverForced) TimeOver();
}

// A script wins over the computer, and the computer over the local input, so a script can drive a
// player without the computer being switched off.
InputState Match::GatherInput(int index) {
    const auto slot = static_cast<std::size_t>(index);
    Fighter& fighter = fighters[slot];
    if (scripts[slot]) return scripts[slot]->Sample(frame);
    if (fighter.computer) return fighter.ai.Think(fighter, random);
    const InputState input = localInput[slot];
    localInput[slot].pressedButtons = 0;
    return input;
}

void Match::UpdateFighter(Fighter& fighter, const InputState& input) {
    const int toward = fighter.TowardOpponent();
    // A press is set to 8 frames on its own step and is lowered from the next step on, so it can
    // start a move on that step or the 7 after it.
    if (fighter.bufferFrames > 0 && --fighter.bufferFrames == 0) fighter.bufferedButton = 0;
    // A held button counts as pressed only on the step it is new: with 1 held before and 1 and 2
    // held now, just 2 is pressed. Adding 2 to a held 1 therefore makes no throw, which needs both
    // to be new together.
    const auto pressed = static_cast<std::uint8_t>(input.pressedButtons |
                                                   (input.heldButtons & ~fighter.previousInput.heldButtons));
    fighter.previousInput = input;
    // Tested before the single buttons, as LowestButton would otherwise read the pair as button 1.
    if ((pressed & ThrowButtons) == ThrowButtons) {
        fighter.bufferedThrow = true;
        fighter.bufferedButton = 0;
        fighter.bufferFrames = InputBufferFrames;
    } else if (const int button = LowestButton(pressed)) {
        fighter.bufferedThrow = false;
        fighter.bufferedButton = button;
        fighter.bufferedDirection = RelativeDirection(input, toward);
        fighter.bufferFrames = InputBufferFrames;
    }
    // The throw goes with its frames, whether they ran out above or ApplyHit set them to 0.
    if (fighter.bufferFrames == 0) fighter.bufferedThrow = false;
    fighter.holdingBack = input.horizontal != 0 && input.horizontal == -toward;
    fighter.holdingDown = input.vertical < 0;

    if (fighter.record.state == CharacterState::KnockedOut) return;
    // Lowered before the get-up below sets it, so the new grace is not shortened on the step it
    // begins.
    if (fighter.invulnerableFrames > 0) --fighter.invulnerableFrames;
    // The step a stun ends the fighter acts already, as it does the step its own move ends, so
    // the stun counts are the frame advantage.
    if (fighter.downFrames > 0) {
        if (--fighter.downFrames > 0) return;
        fighter.comboHits = 0;
        fighter.invulnerableFrames = WakeUpGraceFrames;
        if (tracing) Note("GetUp", Player(fighter.record));
        EnterBasicMove(fighter, BasicMoveKind::Idle, CharacterState::Idle);
    }
    // A stun of 12 set by a hit on step 100 reaches 0 on step 112. That step does not return here
    // but goes on to act with the buffered button or the stick.
    if (fighter.hitStun > 0) {
        if (--fighter.hitStun > 0) return;
        fighter.comboHits = 0;  // recovered: the combo is over
        EnterBasicMove(fighter, BasicMoveKind::Idle, CharacterState::Idle);
    }
    if (fighter.blockStun > 0) {
        if (--fighter.blockStun > 0) return;
        // The next block counts as the first again and pushes the shortest distance.
        fighter.guardHits = 0;
        EnterBasicMove(fighter, BasicMoveKind::Idle, CharacterState::Idle);
    }
    if (!fighter.IsGrounded()) {
        UpdateInAir(fighter);
        return;
    }
    if (fighter.move != nullptr) {
        // Both counters start with the move, but linkFrame runs on after it ends, so a chain
        // window may reach past the move's last frame. A move of 30 frames ends with linkFrame at
        // 30, and the next step makes it 31.
        fighter.linkFrame = ++fighter.moveFrame;
        if (fighter.moveFrame < fighter.move->TotalFrames()) {
            TryStartBufferedMove(fighter);
            return;
        }
        // The fighter is free on this very step: the code below starts a buffered move or takes up
        // a stance, and either one sends its own report.
        fighter.move = nullptr;
        fighter.record.state = CharacterState::Idle;
    } else if (fighter.linkSource != nullptr && ++fighter.linkFrame > fighter.linkSource->LastLinkFrame()) {
        fighter.linkSource = nullptr;  // every window of the last move is past
    }
    if (TryStartBufferedMove(fighter)) return;
    UpdateStance(fighter, input);
}

void Match::UpdateInAir(Fighter& fighter) {
    if (fighter.move != nullptr) {
        fighter.linkFrame = ++fighter.moveFrame;
        if (fighter.moveFrame >= fighter.move->TotalFrames()) {
            fighter.move = nullptr;
            fighter.record.state = CharacterState::Jumping;
        }
        return;
    }
    // One attack a jump: the button (with the direction held, if a move asks for one).
    if (fighter.airAttackUsed || fighter.bufferedButton == 0 || fighter.hitStun > 0 || fighter.downFrames > 0)
        return;
    const MoveInfo* best = nullptr;
    bool bestExact = false;
    for (const MovePtr& candidate : fighter.airMoves) {
        if (candidate->inputButton != fighter.bufferedButton || !fighter.HasGaugeFor(*candidate)) continue;
        const bool exact = candidate->inputDirection == fighter.bufferedDirection;
        if (!exact && candidate->inputDirection != MoveDirection::None) continue;
        // A move that asks for the held direction replaces one that asks for the button alone;
        // among equals the first listed stays.
        if (best == nullptr || (exact && !bestExact)) {
            best = candidate.get();
            bestExact = exact;
        }
    }
    if (best == nullptr) return;
    fighter.bufferedButton = 0;
    fighter.bufferFrames = 0;
    // Stays set until UpdateStance begins the next jump.
    fighter.airAttackUsed = true;
    StartMove(fighter, *best);
}

bool Match::TryStartBufferedMove(Fighter& fighter) {
    if (fighter.bufferedThrow) {
        if (!fighter.IsFree()) return false;  // it waits for the move under way
        fighter.bufferedThrow = false;
        fighter.bufferFrames = 0;
        StartMove(fighter, *fighter.throwMove);
        return true;
    }
    if (fighter.bufferedButton == 0) return false;
    // Of the moves the press may start: one that continues the chain under way wins over a fresh
    // one, then the one asking for the direction held over one asking for the button alone, then
    // one that opens a chain (else a regular move sharing its input would hide the chain for
    // good), then the first listed.
    const MoveInfo* best = nullptr;
    // Below the lowest rank, 0, so a plain fresh move can still be chosen. The strict comparison
    // further down leaves a tie with the move listed first.
    int bestRank = -1;
    for (const MovePtr& candidate : fighter.moves) {
        if (candidate->inputButton != fighter.bufferedButton) continue;
        const bool exact = candidate->inputDirection == fighter.bufferedDirection;
        if (!exact && candidate->inputDirection != MoveDirection::None) continue;
        const bool continues = fighter.CanChainInto(*candidate);
        if (!continues && !fighter.CanStartFresh(*candidate)) continue;
        // Each weight exceeds the lower ones together: a move that continues the chain ranks at
        // least 4, while a fresh one with the exact direction that also opens a chain reaches only
        // 3.
        const int rank = (continues ? 4 : 0) + (exact ? 2 : 0) + (candidate->OpensChain() ? 1 : 0);
        if (rank > bestRank) {
            best = candidate.get();
            bestRank = rank;
        }
    }
    // The button stays buffered, so later steps try it again until its frames run out.
    if (best == nullptr) return false;
    fighter.bufferedButton = 0;
    fighter.bufferFrames = 0;
    StartMove(fighter, *best);
    return true;
}

void Match::StartMove(Fighter& fighter, const MoveInfo& chosen) {
    CharacterRecord& record = fighter.record;
    // The cost is a share of the full gauge: a cost of 0.5 with a maximum of 100 takes 50 points.
    record.currentGaugePoints =
        std::max(0.0f, record.currentGaugePoints - chosen.gaugeCost * record.maxGaugePoints);
    // A plain pointer, not an owner: the move has to come from the fighter's own lists or its
    // throw, which hold it for as long as the fighter stands as built.
    fighter.move = &chosen;
    fighter.moveFrame = 0;
    fighter.linkSource = &chosen;
    fighter.linkFrame = 0;
    fighter.moveHasHit = false;
    ++fighter.moveSerial;
    // Forgets the stance, because EnterBasicMove keeps quiet about a kind that has not changed.
    // Without this, a fighter idle before and after an attack would never be reported idle again.
    fighter.basicMove.reset();
    record.state = CharacterState::Attacking;
    if (tracing) Note("Move", Player(record) + " " + chosen.moveName);
    if (listener) listener->OnMove(chosen, record);
}

void Match::UpdateStance(Fighter& fighter, const InputState& input) {
    const int toward = fighter.TowardOpponent();
    const Fighter& opponent = *fighter.opponent;
    // Holding back blocks only while the opponent has a move under way; otherwise it walks back,
    // or just crouches with the stick down.
    const bool threatened = opponent.CurrentMove() != nullptr;
    if (input.vertical > 0) {
        // The jump only gets its speeds here; MoveBodies lifts the fighter later in the same step.
        // The horizontal speed is fixed at take-off, so the stick cannot steer in the air, and a
        // jump back uses the forward walking speed.
        fighter.verticalSpeed = fighter.physics.jumpSpeed;
        fighter.airAttackUsed = false;
        fighter.airSpeed = static_cast<float>(input.horizontal) * fighter.physics.walkSpeed;
        const BasicMoveKind kind = input.horizontal == 0        ? BasicMoveKind::JumpStraight
                                   : input.horizontal == toward ? BasicMoveKind::JumpForward
                                                                : BasicMoveKind::JumpBack;
        EnterBasicMove(fighter, kind, CharacterState::Jumping);
        return;
    }
    if (input.vertical < 0) {
        if (fighter.holdingBack && threatened)
            EnterBasicMove(fighter, BasicMoveKind::Blocking, CharacterState::Blocking);
        else
            EnterBasicMove(fighter, BasicMoveKind::Crouching, CharacterState::Crouching);
        return;
    }
    if (input.horizontal != 0 && input.horizontal == toward) {
        // The place may leave the stage or run into the opponent for a moment; MoveBodies corrects
        // both before hits are judged.
        fighter.record.position += static_cast<float>(toward) * fighter.physics.walkSpeed * StepSeconds;
        EnterBasicMove(fighter, BasicMoveKind::MoveForward, CharacterState::Walking);
    } else if (fighter.holdingBack && threatened) {
        EnterBasicMove(fighter, BasicMoveKind::Blocking, CharacterState::Blocking);
    } else if (fighter.holdingBack) {
        fighter.record.position -= static_cast<float>(toward) * fighter.physics.walkBackSpeed * StepSeconds;
        EnterBasicMove(fighter, BasicMoveKind::MoveBack, CharacterState::Walking);
    } else {
        EnterBasicMove(fighter, BasicMoveKind::Idle, CharacterState::Idle);
    }
}

// Moves each fighter by its jump and its push, then puts both inside the stage and apart. The
// order matters: hits and facing are judged from the places this leaves behind.
void Match::MoveBodies() {
    const StageSlot& stage = setup.stage;
    for (Fighter& fighter : fighters) {
        CharacterRecord& record = fighter.record;
        // Both tests are needed: at take-off the height is still 0, and at the top of a jump the
        // speed may be exactly 0.
        if (fighter.verticalSpeed != 0.0f || record.height > 0.0f) {
            record.height += fighter.verticalSpeed * StepSeconds;
            fighter.verticalSpeed -= Gravity * StepSeconds;
            record.position += fighter.airSpeed * StepSeconds;
            if (record.height <= 0.0f) {
                record.height = 0.0f;
                fighter.verticalSpeed = 0.0f;
                fighter.airSpeed = 0.0f;
                // A jumping attack ends as its fighter lands.
                if (fighter.move != nullptr && fighter.move->airborne) fighter.move = nullptr;
                // Only a jump or an attack that has just ended turns to idle on landing. A fighter
                // hit in the air keeps its state, because its frames on the ground are still being
                // counted.
                if (record.state == CharacterState::Jumping ||
                    (record.state == CharacterState::Attacking && fighter.move == nullptr))
                    EnterBasicMove(fighter, BasicMoveKind::Idle, CharacterState::Idle);
            }
        }
        if (fighter.pushSpeed != 0.0f) {
            record.position += fighter.pushSpeed * StepSeconds;
            const float slowDown = std::max(0.0f, stage.groundFriction) * StepSeconds;
            // Stops dead once the rest is no more than one step's loss; subtracting it again would
            // turn the speed around and make the body tremble.
            if (std::fabs(fighter.pushSpeed) <= slowDown)
                fighter.pushSpeed = 0.0f;
            else
                fighter.pushSpeed -= std::copysign(slowDown, fighter.pushSpeed);
        }
    }
    const auto clampToStage = [&stage](Fighter& fighter) {
        const float half = fighter.physics.bodyWidth * 0.5f;
        const float low = stage.leftBoundary + half;
        // std::clamp needs low not to exceed high. On a stage from 0 to 1 a body 2 wide has low 1
        // and would have high 0, so both become 1 and the body stays put there.
        const float high = std::max(low, stage.rightBoundary - half);
        fighter.record.position = std::clamp(fighter.record.position, low, high);
    };
    clampToStage(fighters[0]);
    clampToStage(fighters[1]);
    // Bodies never overlap: each gives way by half, and the one against a boundary not at all.
    const float overlap = -fighters[0].GapTo(fighters[1]);
    if (overlap > 0.0f) {
        const bool firstOnLeft = fighters[0].record.position <= fighters[1].record.position;
        Fighter& left = firstOnLeft ? fighters[0] : fighters[1];
        Fighter& right = firstOnLeft ? fighters[1] : fighters[0];
        left.record.position -= overlap * 0.5f;
        right.record.position += overlap * 0.5f;
        clampToStage(left);
        clampToStage(right);
        const float rest = -left.GapTo(right);
        // With an overlap of 0.4 each side gives 0.2. If the left body stands at its boundary, the
        // clamp puts it back, 0.2 remain, and the right body takes them. The last clamp lets the
        // stage win: on one too narrow for both, some overlap stays.
        if (rest > 0.0f) {
            if (left.record.position <= stage.leftBoundary + left.physics.bodyWidth * 0.5f)
                right.record.position += rest;
            else
                left.record.position -= rest;
            clampToStage(left);
            clampToStage(right);
        }
    }
}

void Match::FaceEachOther() {
    // Facing is frozen during a move and in the air, so an attack does not turn around when the
    // opponent jumps over it.
    for (Fighter& fighter : fighters)
        if (fighter.IsGrounded() && fighter.move == nullptr) fighter.record.facing = fighter.TowardOpponent();
}

// One start of a move lands at most once, as moveHasHit bars it from then on. A grab also needs a
// grounded victim outside hit and block stun, so it cannot extend a combo. The height limit holds
// only for a grounded attacker: a victim at 1.0 is out of reach for its forward attack, but not
// for an upward one or a jumping attacker's.
bool Match::Reaches(const Fighter& attacker, const Fighter& victim) const {
    if (!attacker.InActiveFrames() || attacker.moveHasHit ||
        victim.record.state == CharacterState::KnockedOut || victim.IsInvulnerable())
        return false;
    const MoveInfo& move = *attacker.move;
    if (attacker.GapTo(victim) > move.reach) return false;
    if (move.grab) return victim.IsGrounded() && victim.hitStun == 0 && victim.blockStun == 0;
    if (!victim.IsGrounded() && attacker.IsGrounded() && move.inputDirection != MoveDirection::Up)
        return victim.record.height <= AntiAirHeight;
    return true;
}

void Match::ResolveHits() {
    // Both are judged before either lands, so two attacks that meet trade.
    const MoveInfo* firstMove = Reaches(fighters[0], fighters[1]) ? fighters[0].move : nullptr;
    const MoveInfo* secondMove = Reaches(fighters[1], fighters[0]) ? fighters[1].move : nullptr;
    // A hit beats a throw that would land at the same time, and two throws cancel out: the throw
    // has missed.
    if (firstMove && secondMove && (firstMove->grab || secondMove->grab)) {
        const bool bothThrows = firstMove->grab && secondMove->grab;
        if (firstMove->grab || bothThrows) {
            // Marks the throw as spent, so it cannot catch the victim on a later active frame.
            fighters[0].moveHasHit = true;
            firstMove = nullptr;
        }
        if (secondMove->grab || bothThrows) {
            fighters[1].moveHasHit = true;
            secondMove = nullptr;
        }
    }
    // The moves were picked above because the first ApplyHit clears its victim's move; reading it
    // only now would lose player 2's half of a trade.
    if (firstMove) ApplyHit(fighters[0], fighters[1], *firstMove);
    if (secondMove) ApplyHit(fighters[1], fighters[0], *secondMove);
}

void Match::Push(Fighter& attacker, Fighter& victim, float distance) {
    const StageSlot& stage = setup.stage;
    const float friction = std::max(LeastFriction, stage.groundFriction);
    // The stage's friction slows the push from this speed to rest over the distance, scaled by
    // how slippery the stage is against the reference.
    const float travel = distance * std::sqrt(ReferenceFriction / friction);
    // The speed that friction brings to rest after the travel. At friction 100 a distance of 0.2
    // needs sqrt(2 * 100 * 0.2), about 6.3. At 25 the travel doubles to 0.4 and the speed is
    // sqrt(2 * 25 * 0.4), about 4.5.
    const float speed = std::sqrt(2.0f * friction * travel);
    const auto away = static_cast<float>(attacker.TowardOpponent());
    const float half = victim.physics.bodyWidth * 0.5f;
    const float room = away > 0.0f ? stage.rightBoundary - half - victim.record.position
                                   : victim.record.position - (stage.leftBoundary + half);
    // A victim against the boundary cannot give way: the attacker is pushed back instead.
    if (room > travel * 0.5f)
        victim.pushSpeed = speed * away;
    else
        attacker.pushSpeed = -speed * away;
}

void Match::ApplyHit(Fighter& attacker, Fighter& victim, const MoveInfo& move) {
    attacker.moveHasHit = true;
    const AttackHeight height = move.Height();
    const HitBox hitBox{height == AttackHeight::Low ? BodyPart::Legs
                        : move.inputDirection == MoveDirection::Up || height == AttackHeight::Overhead
                            ? BodyPart::Head
                            : BodyPart::Body,
                        {}};
    // A fighter still in block stun may block again, so a string of attacks stays blocked while
    // back is held. One in hit stun or in its own move cannot begin to guard.
    const bool guardStance = victim.IsFree() || victim.blockStun > 0;
    // Crouch to guard low, stand to guard overhead; either guard stops a mid attack.
    const bool guardFits = height == AttackHeight::Low        ? victim.holdingDown
                           : height == AttackHeight::Overhead ? !victim.holdingDown
                                                              : true;
    if (!move.grab && move.blockable && guardFits && victim.holdingBack && victim.IsGrounded() &&
        guardStance) {
        victim.blockStun = move.BlockStun();
        ++victim.guardHits;
        // A blocked attack still earns half its gauge, so pressing a guard pays.
        CharacterRecord& attackerRecord = attacker.record;
        attackerRecord.currentGaugePoints =
            std::min(attackerRecord.maxGaugePoints,
                     attackerRecord.currentGaugePoints +
                         move.gaugeGainOnHit * BlockedGaugeShare * attackerRecord.maxGaugePoints);
        // The push grows with each block in a row, 0.2, 0.4, 0.6, until the guard's stun has run
        // out.
        Push(attacker, victim, BlockPushDistance * static_cast<float>(victim.guardHits));
        EnterBasicMove(victim, BasicMoveKind::Blocking, CharacterState::Blocking);
        if (tracing) Note("Block", Player(victim.record) + " " + move.moveName);
        if (listener) listener->OnBlock(hitBox, move, victim.record);
        return;
    }
    CharacterRecord& target = victim.record;
    CharacterRecord& source = attacker.record;
    // Read before this hit is counted, so comboHits is the number of hits already landed: a fourth
    // hit of 50 damage is scaled by 0.8 and takes 40.
    const float damage = move.damage * DamageScaleFor(victim.comboHits);
    target.currentLifePoints = std::max(0.0f, target.currentLifePoints - damage);
    source.currentGaugePoints = std::min(
        source.maxGaugePoints, source.currentGaugePoints + move.gaugeGainOnHit * source.maxGaugePoints);
    ++victim.comboHits;
    // The hit breaks off the victim's attack, its chain and whatever it had buffered, so nothing
    // from before the hit starts when the stun ends.
    victim.move = nullptr;
    victim.linkSource = nullptr;
    victim.blockStun = 0;
    victim.guardHits = 0;
    victim.bufferedButton = 0;
    victim.bufferFrames = 0;
    // A fighter hit in the air comes down on its back.
    const bool knockDown =
        move.KnocksDown() || victim.comboHits >= KnockDownComboHits || !victim.IsGrounded();
    // Only the flight sideways stops. The vertical speed stays, so a victim hit in the air goes on
    // rising or falling under gravity while the push carries it away.
    victim.airSpeed = 0.0f;
    if (knockDown) {
        victim.hitStun = 0;
        victim.downFrames = KnockDownFrames;
        Push(attacker, victim, KnockDownPushDistance);
    } else {
        victim.hitStun = move.HitStun();
        Push(attacker, victim, HitPushFor(victim.comboHits));
    }
    // During a combo the kind is GetHit already, so this reports only the first reaction, while
    // OnHit below follows each hit.
    EnterBasicMove(victim, BasicMoveKind::GetHit, CharacterState::HitStun);
    if (tracing) Note("Hit", Player(source) + " " + move.moveName);
    if (listener) listener->OnHit(hitBox, move, source);
    // A life at 0 does not end the round here. CheckKnockOut does so after both hits have landed,
    // which lets a trade take both fighters down.
    ReportLifeChange(victim);
    if (victim.comboHits >= 2) {
        if (tracing) Note("Alert", Player(source) + " " + setup.alertTexts.combo);
        if (listener) listener->OnNewAlert(setup.alertTexts.combo, &source);
    }
    if (knockDown && tracing) Note("KnockDown", Player(target));
}

void Match::EnterBasicMove(Fighter& fighter, BasicMoveKind kind, CharacterState state) {
    // Set before the early return, since the state may have changed while the kind has not. The
    // report is for changes only: walking forward for 20 steps gives one.
    fighter.record.state = state;
    if (fighter.basicMove == kind) return;
    fighter.basicMove = kind;
    if (tracing) Note("BasicMove", Player(fighter.record) + " " + std::string(ToString(kind)));
    if (listener) listener->OnBasicMove(kind, fighter.record);
}

void Match::ClampGauges() {
    for (Fighter& fighter : fighters) {
        CharacterRecord& record = fighter.record;
        if (!(record.currentGaugePoints >= 0.0f)) record.currentGaugePoints = 0.0f;  // NaN as well
        record.currentGaugePoints = std::min(record.currentGaugePoints, record.maxGaugePoints);
    }
}

bool Match::CheckKnockOut() {
    // NaN from outside counts as no life left rather than as a life that never runs out.
    const auto gone = [](const Fighter& fighter) { return !(fighter.record.currentLifePoints > 0.0f); };
    const bool first = gone(fighters[0]);
    const bool second = gone(fighters[1]);
    if (!first && !second) return false;
    for (Fighter& fighter : fighters) {
        if (!gone(fighter)) continue;
        fighter.move = nullptr;
        EnterBasicMove(fighter, BasicMoveKind::KnockedOut, CharacterState::KnockedOut);
    }
    // If both lives are gone, nobody wins and the round is replayed.
    EndRound(first && second ? nullptr : first ? &fighters[1] : &fighters[0]);
    return true;
}

void Match::TimeOver() {
    timeOverForced = false;
    if (tracing) Note("TimeOver");
    if (listener) listener->OnTimeOver();
    // The display may have decided it by taking a life; otherwise the larger share of life left wins.
    const auto ratio = [](const CharacterRecord& record) {
        if (!(record.currentLifePoints > 0.0f) || !(record.lifePoints > 0.0f)) return 0.0f;
        return record.currentLifePoints / record.lifePoints;
    };
    // Shares are compared, not points: 120 of 200 (0.6) beats 90 of 180 (0.5). Equal shares are a
    // draw. A maximum that is not above 0 counts as 0, which also avoids dividing by it.
    const float first = ratio(fighters[0].record);
    const float second = ratio(fighters[1].record);
    EndRound(first > second ? &fighters[0] : second > first ? &fighters[1] : nullptr);
}

void Match::EndRound(Fighter* roundWinner) {
    phase = MatchPhase::RoundOver;
    phaseFrames = StepsOf(setup.roundOptions.delayBetweenRounds);
    if (roundWinner == nullptr) {
        // Nobody won it: the same round is fought again.
        replayRound = true;
        if (tracing) Note("Draw", std::to_string(round));
        return;
    }
    Fighter& loser = *roundWinner->opponent;
    const std::size_t index = roundWinner == &fighters[0] ? 0 : 1;
    ++wins[index];
    if (tracing) Note("RoundEnd", Player(roundWinner->record) + " " + Player(loser.record));
    if (listener) listener->OnRoundEnd(roundWinner->record, loser.record);
    // More than half of the rounds are needed: of 3 it takes 2 wins (4 > 3), of 4 it takes 3 (6 >
    // 4). With 4 rounds and 2 wins each, play goes on into a fifth.
    if (wins[index] * 2 > setup.roundOptions.totalRounds) {
        winner = roundWinner->record.playerNum;
        phase = MatchPhase::GameOver;
        phaseFrames = StepsOf(setup.roundOptions.delayAfterGame);
        if (tracing) Note("GameEnd", Player(roundWinner->record) + " " + Player(loser.record));
        if (listener) listener->OnGameEnd(roundWinner->record, loser.record);
    }
}

void Match::ReportTimer() {
    // Rounds up, so the last second shows 1 until no frame is left. A round of 90 seconds reports
    // 90 at its start and 89 once exactly 89 seconds remain.
    const int shown = timerFrames < 0 ? -1 : (timerFrames + StepsPerSecond - 1) / StepsPerSecond;
    if (shown == lastShownSecond) return;
    lastShownSecond = shown;
    if (tracing) Note("Timer", Number(TimeRemaining()));
    if (listener) listener->OnTimer(TimeRemaining());
}

void Match::ReportLifeChange(const Fighter& fighter) {
    if (tracing) Note("LifeChange", Player(fighter.record) + " " + Number(fighter.record.currentLifePoints));
    if (listener) listener->OnLifePointsChange(fighter.record.currentLifePoints, fighter.record);
}

void Match::NoteInput(std::size_t index, const InputState& input) {
    // Written when it differs from the step before, which is all a script needs to play it again.
    InputState& last = tracedInput[index];
    if (input == last) return;
    last = input;
    // ReplayFromTrace reads these fields back in the same order, so the two must change together.
    // "12 Input P1 1 0 0 2" is frame 12, stick to the right, nothing held, button 2 pressed.
    Note("Input", "P" + std::to_string(index + 1) + " " + std::to_string(input.horizontal) + " " +
                      std::to_string(input.vertical) + " " + std::to_string(input.heldButtons) + " " +
                      std::to_string(input.pressedButtons));
}

utility::Result<ReplayInputs> ReplayFromTrace(std::span<const std::string> trace) {
    ReplayInputs replay;
    bool seeded = false;
    // Lines of other kinds are passed over, but each line needs a frame and a word, so an empty
    // one fails the whole trace.
    for (const std::string& line : trace) {
        std::istringstream words(line);
        std::int64_t frame = 0;
        std::string what;
        if (!(words >> frame >> what)) return utility::Fail("The trace line '" + line + "' has no frame.");
        if (what == "Seed") {
            if (!(words >> replay.seed)) return utility::Fail("The trace line '" + line + "' has no seed.");
            seeded = true;
        } else if (what == "Input") {
            std::string player;
            // Read as int, because a stream would take a std::uint8_t as a single character and
            // not as a number.
            int horizontal = 0, vertical = 0, held = 0, pressed = 0;
            if (!(words >> player >> horizontal >> vertical >> held >> pressed) ||
                (player != "P1" && player != "P2"))
                return utility::Fail("The trace line '" + line + "' is not an input.");
            replay.scripts[player == "P1" ? 0 : 1].At(
                frame, InputState{horizontal, vertical, static_cast<std::uint8_t>(held),
                                  static_cast<std::uint8_t>(pressed)});
        }
    }
    // Without the seed, anything drawn from the random generator could differ from the recorded
    // game.
    if (!seeded) return utility::Fail("The trace holds no seed.");
    return replay;
}

// Callers test the tracing flag first, so no text is built while tracing is off.
void Match::Note(const char* what, const std::string& detail) {
    std::string line = std::to_string(frame);
    line += ' ';
    line += what;
    if (!detail.empty()) {
        line += ' ';
        line += detail;
    }
    trace.push_back(std::move(line));
}

}  // namespace fightengine
