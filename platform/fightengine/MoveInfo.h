#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Json.h"

namespace fightengine {

class MoveInfo;

// Moves are shared: a catalogue asset, the copies the game hands to a character slot and the
// fight that runs them all hold the same records. References from one move to another are weak,
// since combo chains point both ways (a move leads to the next, the next requires it) and strong
// links would keep every chain alive forever.
using MovePtr = std::shared_ptr<MoveInfo>;
using MoveLinkList = std::vector<std::weak_ptr<MoveInfo>>;

// The stick direction a move's input asks for. None: the button alone starts it.
enum class MoveDirection { None = 0, Forward = 1, Back = 2, Down = 3, Up = 4 };

std::string_view ToString(MoveDirection direction);

// Which guard stops an attack: a low one only a crouching guard, an overhead one only a standing
// guard, a mid one either. FromInput: low when the input is down, overhead in a jump, else mid.
enum class AttackHeight { FromInput = 0, Mid = 1, Low = 2, Overhead = 3 };

std::string_view ToString(AttackHeight height);

// A window of the running move, in frames counted from its first start-up frame (both ends
// included), during which one of linkableMoves may be started in its place.
struct FrameLink {
    int windowStart = 0;
    int windowEnd = 0;
    MoveLinkList linkableMoves;
};

// One attack of a character. A copy (Clone) owns its lists, so emptying the copy's windows leaves
// the asset untouched, while the moves those lists name stay the same records.
class MoveInfo {
public:
    std::string moveName;
    std::string description;
    // The move may only start right after one of these (inside one of their link windows);
    // empty means it may always start.
    MoveLinkList previousMoves;
    std::vector<FrameLink> frameLinks;

    int inputButton = 1;  // 1 to 4
    MoveDirection inputDirection = MoveDirection::None;
    int startUpFrames = 5;
    int activeFrames = 3;
    int recoveryFrames = 10;
    float damage = 50.0f;
    float reach = 1.2f;            // how far in front of the attacker the move lands
    float gaugeGainOnHit = 0.05f;  // share of the gauge maximum the attacker gains per hit
    float gaugeCost = 0.0f;        // share of the gauge maximum needed and spent (0.5 half, 1 all)
    bool blockable = true;
    // How long a hit victim stays unable to act, and a blocker in its guard; FromFrames takes
    // them from the move's own frames (see HitStun and BlockStun).
    int hitStunFrames = FromFrames;
    int blockStunFrames = FromFrames;
    // A knock-down on hit whatever else; a move that ends a chain or costs gauge knocks down anyway.
    bool knockDown = false;
    AttackHeight attackHeight = AttackHeight::FromInput;
    // Performed in a jump (by any button, once a jump) rather than standing.
    bool airborne = false;
    // A throw: at close range and through any guard, but never on a fighter in the air, stunned
    // or getting up, and any hit that lands at the same time beats it.
    bool grab = false;

    static constexpr int FromFrames = -1;
    // What a stun taken from the frames leaves the attacker after its first active frame: ahead
    // on hit, behind on block.
    static constexpr int HitAdvantage = 3;
    static constexpr int BlockAdvantage = -3;

    int TotalFrames() const { return startUpFrames + activeFrames + recoveryFrames; }
    int HitStun() const;
    int BlockStun() const;
    // The move names previous moves and leads on to nothing: the last move of a chain.
    bool EndsChain() const;
    bool KnocksDown() const { return knockDown || grab || gaugeCost > 0.0f || EndsChain(); }
    AttackHeight Height() const;
    // True when one of this move's link windows is open at this frame of the move and names next.
    bool LinksTo(const MoveInfo& next, int frame) const;
    bool RequiresPrevious() const { return !previousMoves.empty(); }
    // One of this move's windows names a move that may only follow this one: the move opens a
    // chain, which no other way in can reach.
    bool OpensChain() const;
    // The last frame at which one of the link windows is open; -1 without windows.
    int LastLinkFrame() const;
    bool IsPreviousMove(const MoveInfo& move) const;

    MovePtr Clone() const { return std::make_shared<MoveInfo>(*this); }
    // A move on one button (no direction) with its frames, damage and reach; the rest as defaults.
    static MovePtr Make(std::string name, int button, int startUp, int active, int recovery, float damage,
                        float reach);

    // References are written as the moveName of the move they name; one that has expired is left
    // out.
    engine::Json ToJson() const;
};

engine::Json MoveListToJson(std::span<const MovePtr> moves);

// Reads a list of moves written by MoveListToJson. References are resolved by moveName, first
// within the list itself, then among known (so a combo set may name the regular moves). A
// missing field keeps its default; a wrong type, a value out of range or a name that resolves to
// nothing throws engine::JsonDecodeError naming the field.
std::vector<MovePtr> MoveListFromJson(const engine::Json& array, std::span<const MovePtr> known = {});

// One move with its references resolved among known only.
MovePtr MoveFromJson(const engine::Json& object, std::span<const MovePtr> known = {});

}  // namespace fightengine
