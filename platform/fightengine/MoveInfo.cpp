/*
 * Turns moves into JSON and back, and works out a move's guard height, stun lengths and place in a
 * combo chain. Reading takes two passes: the plain fields of the whole list first, then the
 * references, because a move may name one that stands later in the list. A resolver maps names to
 * records for the second pass, and a bad field ends the reading with an exception instead of a
 * partial list. Links between moves are weak, so an expired one matches nothing and is not
 * written. The chain and stun questions are answered from the current fields on each call, with
 * nothing cached.
 */
#include "platform/fightengine/MoveInfo.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <utility>

namespace fightengine {

namespace {

using engine::Json;
using engine::JsonDecodeError;
using engine::ReadField;

// The position of a name is the numeric value of its enumerator, for reading and for writing. A
// reordered or inserted enumerator needs the same change here, or files would load as a different
// direction. HeightNames follows the same rule.
constexpr std::array<std::string_view, 5> DirectionNames = {"None", "Forward", "Back", "Down", "Up"};
constexpr std::array<std::string_view, 4> HeightNames = {"FromInput", "Mid", "Low", "Overhead"};

AttackHeight ReadHeight(const Json& object) {
    const std::string name = ReadField(object, "attackHeight", std::string("FromInput"));
    for (std::size_t i = 0; i < HeightNames.size(); ++i)
        if (HeightNames[i] == name) return static_cast<AttackHeight>(i);
    throw JsonDecodeError("Field 'attackHeight' should be FromInput, Mid, Low or Overhead, not '" + name +
                          "'");
}

// Compares records by address, not by moveName: two moves with the same name stay different, and a
// Clone is not matched by links to its original. An expired link locks to null, which never equals
// the address of a move.
bool Names(const MoveLinkList& links, const MoveInfo& move) {
    for (const auto& link : links)
        if (link.lock().get() == &move) return true;
    return false;
}

Json LinksToJson(const MoveLinkList& links) {
    Json names = Json::array();
    for (const auto& link : links)
        if (const MovePtr target = link.lock()) names.push_back(target->moveName);
    return names;
}

// Names to records; the first of two moves with one name wins, as a lookup by name would find it.
class MoveResolver {
public:
    // The list's own moves go in first, and try_emplace leaves an existing entry alone, so an own
    // move hides a known one of the same name.
    MoveResolver(std::span<const MovePtr> own, std::span<const MovePtr> known) {
        for (const auto& move : own)
            if (move) byName.try_emplace(move->moveName, move);
        for (const auto& move : known)
            if (move) byName.try_emplace(move->moveName, move);
    }

    // A missing key gives an empty list, which for previousMoves means the move may always start.
    // The error carries the position, so a bad second name reads as 'previousMoves[1]'.
    MoveLinkList Resolve(const Json& object, const std::string& key) const {
        const std::vector<std::string> names = ReadField(object, key, std::vector<std::string>{});
        MoveLinkList links;
        links.reserve(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto found = byName.find(names[i]);
            if (found == byName.end())
                throw JsonDecodeError("Field '" + key + "[" + std::to_string(i) + "]' names the move '" +
                                      names[i] + "', which does not exist");
            links.push_back(found->second);
        }
        return links;
    }

private:
    std::unordered_map<std::string, MovePtr> byName;
};

int ReadFrames(const Json& object, std::string_view key, int defaultValue, int minimum) {
    const int value = ReadField(object, key, defaultValue);
    if (value < minimum)
        throw JsonDecodeError("Field '" + std::string(key) + "' should be at least " +
                              std::to_string(minimum) + ", " + std::to_string(value) + " is out of range");
    return value;
}

float ReadShare(const Json& object, std::string_view key, float defaultValue) {
    const float value = ReadField(object, key, defaultValue);
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // rejected too. ReadNonNegative uses the same form.
    if (!(value >= 0.0f && value <= 1.0f))
        throw JsonDecodeError("Field '" + std::string(key) + "' should be between 0 and 1, " +
                              std::to_string(value) + " is out of range");
    return value;
}

float ReadNonNegative(const Json& object, std::string_view key, float defaultValue) {
    const float value = ReadField(object, key, defaultValue);
    if (!(value >= 0.0f))
        throw JsonDecodeError("Field '" + std::string(key) + "' should not be negative, " +
                              std::to_string(value) + " is out of range");
    return value;
}

MoveDirection ReadDirection(const Json& object) {
    const std::string name = ReadField(object, "inputDirection", std::string("None"));
    for (std::size_t i = 0; i < DirectionNames.size(); ++i)
        if (DirectionNames[i] == name) return static_cast<MoveDirection>(i);
    throw JsonDecodeError("Field 'inputDirection' should be None, Forward, Back, Down or Up, not '" + name +
                          "'");
}

// Everything but the references, which need the whole list first.
MovePtr ReadPlainFields(const Json& object) {
    if (!object.is_object()) throw JsonDecodeError("A move should be an object, not " + object.dump());
    auto move = std::make_shared<MoveInfo>();
    // A default-constructed move supplies the defaults, so the initializers in the class stay the
    // one place to change them.
    const MoveInfo defaults;
    move->moveName = ReadField(object, "moveName", std::string());
    move->description = ReadField(object, "description", std::string());
    move->inputButton = ReadField(object, "inputButton", defaults.inputButton);
    if (move->inputButton < 1 || move->inputButton > 4)
        throw JsonDecodeError("Field 'inputButton' should be 1 to 4, " + std::to_string(move->inputButton) +
                              " is out of range");
    move->inputDirection = ReadDirection(object);
    move->startUpFrames = ReadFrames(object, "startUpFrames", defaults.startUpFrames, 0);
    move->activeFrames = ReadFrames(object, "activeFrames", defaults.activeFrames, 1);
    move->recoveryFrames = ReadFrames(object, "recoveryFrames", defaults.recoveryFrames, 0);
    move->damage = ReadNonNegative(object, "damage", defaults.damage);
    move->reach = ReadNonNegative(object, "reach", defaults.reach);
    move->gaugeGainOnHit = ReadShare(object, "gaugeGainOnHit", defaults.gaugeGainOnHit);
    move->gaugeCost = ReadShare(object, "gaugeCost", defaults.gaugeCost);
    move->blockable = ReadField(object, "blockable", defaults.blockable);
    // A stun left out is taken from the frames; one written must be a real count.
    if (engine::detail::FindField(object, "hitStunFrames") != nullptr)
        move->hitStunFrames = ReadFrames(object, "hitStunFrames", 0, 0);
    // The minimum of 0 rejects a written -1, so a file cannot spell out FromFrames; it gets that
    // value by leaving the field out.
    if (engine::detail::FindField(object, "blockStunFrames") != nullptr)
        move->blockStunFrames = ReadFrames(object, "blockStunFrames", 0, 0);
    move->knockDown = ReadField(object, "knockDown", defaults.knockDown);
    move->attackHeight = ReadHeight(object);
    move->airborne = ReadField(object, "airborne", defaults.airborne);
    move->grab = ReadField(object, "grab", defaults.grab);
    return move;
}

// Expects a freshly read move: previousMoves is replaced, but the windows are appended to whatever
// frameLinks already holds.
void ReadReferences(const Json& object, MoveInfo& move, const MoveResolver& resolver) {
    move.previousMoves = resolver.Resolve(object, "previousMoves");
    const Json* links = engine::detail::FindField(object, "frameLinks");
    if (links == nullptr) return;
    if (!links->is_array()) engine::detail::ThrowWrongType({"frameLinks"}, "array", *links);
    for (const Json& link : *links) {
        if (!link.is_object()) engine::detail::ThrowWrongType({"frameLinks"}, "array of objects", *links);
        FrameLink window;
        window.windowStart = ReadFrames(link, "windowStart", 0, 0);
        // The window's start is the minimum for its end. A start of 4 with an end of 9 passes; a
        // start of 4 with no end throws, since the default 0 is below 4.
        window.windowEnd = ReadFrames(link, "windowEnd", 0, window.windowStart);
        window.linkableMoves = resolver.Resolve(link, "linkableMoves");
        move.frameLinks.push_back(std::move(window));
    }
}

}  // namespace

std::string_view ToString(MoveDirection direction) {
    // A negative value turns into a huge index here, so the single upper bound check catches it as
    // well.
    const auto index = static_cast<std::size_t>(direction);
    return index < DirectionNames.size() ? DirectionNames[index] : "None";
}

// Both ends count: with a window from 8 to 12, frame 12 links and frame 13 does not. Only this
// move's windows are consulted, not the previousMoves of next.
bool MoveInfo::LinksTo(const MoveInfo& next, int frame) const {
    for (const FrameLink& link : frameLinks)
        if (frame >= link.windowStart && frame <= link.windowEnd && Names(link.linkableMoves, next))
            return true;
    return false;
}

std::string_view ToString(AttackHeight height) {
    const auto index = static_cast<std::size_t>(height);
    return index < HeightNames.size() ? HeightNames[index] : "FromInput";
}

AttackHeight MoveInfo::Height() const {
    if (attackHeight != AttackHeight::FromInput) return attackHeight;
    // Tested before the direction, so a jump attack with a Down input is an overhead, not a low.
    if (airborne) return AttackHeight::Overhead;
    return inputDirection == MoveDirection::Down ? AttackHeight::Low : AttackHeight::Mid;
}

// With the default frames this gives 3 + 10 + 3 = 16. A written 0 still stuns for 1 frame.
int MoveInfo::HitStun() const {
    if (hitStunFrames >= 0) return std::max(1, hitStunFrames);
    return std::max(1, activeFrames + recoveryFrames + HitAdvantage);
}

// The default frames give 3 + 10 - 3 = 10. The floor matters for short moves: 1 active and 0
// recovery frames would give -2, which becomes 1.
int MoveInfo::BlockStun() const {
    if (blockStunFrames >= 0) return std::max(1, blockStunFrames);
    return std::max(1, activeFrames + recoveryFrames + BlockAdvantage);
}

// A follow-up that no longer exists does not count, so a move can become the end of its chain, and
// with that a knock-down, once its last linked move is destroyed.
bool MoveInfo::EndsChain() const {
    if (!RequiresPrevious()) return false;
    for (const FrameLink& link : frameLinks)
        for (const auto& weak : link.linkableMoves)
            if (!weak.expired()) return false;
    return true;
}

// Both directions must agree: a window here names the move, and that move lists this very record
// among its previous ones. A link to a move that may start freely opens no chain.
bool MoveInfo::OpensChain() const {
    for (const FrameLink& link : frameLinks)
        for (const auto& weak : link.linkableMoves)
            if (const MovePtr next = weak.lock(); next && next->IsPreviousMove(*this)) return true;
    return false;
}

int MoveInfo::LastLinkFrame() const {
    // Frame 0 is a valid window end, so -1 is what tells "no windows" apart from it.
    int last = -1;
    for (const FrameLink& link : frameLinks) last = std::max(last, link.windowEnd);
    return last;
}

bool MoveInfo::IsPreviousMove(const MoveInfo& move) const {
    return Names(previousMoves, move);
}

Json MoveInfo::ToJson() const {
    Json links = Json::array();
    // A window whose moves have all expired is still written, with an empty linkableMoves list.
    for (const FrameLink& link : frameLinks)
        links.push_back({{"windowStart", link.windowStart},
                         {"windowEnd", link.windowEnd},
                         {"linkableMoves", LinksToJson(link.linkableMoves)}});
    Json object{{"moveName", moveName},
                {"description", description},
                {"previousMoves", LinksToJson(previousMoves)},
                {"frameLinks", std::move(links)},
                {"inputButton", inputButton},
                {"inputDirection", ToString(inputDirection)},
                {"startUpFrames", startUpFrames},
                {"activeFrames", activeFrames},
                {"recoveryFrames", recoveryFrames},
                {"damage", engine::FloatToJson(damage)},
                {"reach", engine::FloatToJson(reach)},
                {"gaugeGainOnHit", engine::FloatToJson(gaugeGainOnHit)},
                {"gaugeCost", engine::FloatToJson(gaugeCost)},
                {"blockable", blockable},
                {"knockDown", knockDown},
                {"attackHeight", ToString(attackHeight)},
                {"airborne", airborne},
                {"grab", grab}};
    // Stuns taken from the frames are left out, so they follow the frames when read back.
    if (hitStunFrames >= 0) object["hitStunFrames"] = hitStunFrames;
    if (blockStunFrames >= 0) object["blockStunFrames"] = blockStunFrames;
    return object;
}

Json MoveListToJson(std::span<const MovePtr> moves) {
    Json list = Json::array();
    for (const auto& move : moves)
        if (move) list.push_back(move->ToJson());
    return list;
}

// The returned vector owns the new moves while their links are weak, so the caller has to keep it,
// and the known moves, for the links to stay usable.
std::vector<MovePtr> MoveListFromJson(const Json& array, std::span<const MovePtr> known) {
    if (!array.is_array()) throw JsonDecodeError("A move list should be an array, not " + array.dump());
    std::vector<MovePtr> moves;
    moves.reserve(array.size());
    for (const Json& object : array) moves.push_back(ReadPlainFields(object));
    const MoveResolver resolver(moves, known);
    // The first pass pushed one move per array element, so the same index finds the JSON a move
    // came from.
    for (std::size_t i = 0; i < moves.size(); ++i) ReadReferences(array[i], *moves[i], resolver);
    return moves;
}

MovePtr MoveFromJson(const Json& object, std::span<const MovePtr> known) {
    MovePtr move = ReadPlainFields(object);
    // The own list is empty here, so a move naming itself resolves only if known has a move of
    // that name.
    ReadReferences(object, *move, MoveResolver({}, known));
    return move;
}

// The values are taken as given; the range checks belong to the JSON reading.
MovePtr MoveInfo::Make(std::string name, int button, int startUp, int active, int recovery, float damage,
                       float reach) {
    auto move = std::make_shared<MoveInfo>();
    move->moveName = std::move(name);
    move->inputButton = button;
    move->startUpFrames = startUp;
    move->activeFrames = active;
    move->recoveryFrames = recovery;
    move->damage = damage;
    move->reach = reach;
    return move;
}

}  // namespace fightengine
