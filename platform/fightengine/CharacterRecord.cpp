/*
 * Names the two enums by using each value as an array index, so the arrays must keep the enums'
 * order.
 */
#include "platform/fightengine/CharacterRecord.h"

#include <array>

namespace fightengine {

std::string_view ToString(CharacterState state) {
    static constexpr std::array<std::string_view, 8> names = {
        "Idle", "Walking", "Crouching", "Jumping", "Attacking", "Blocking", "HitStun", "KnockedOut"};
    const auto index = static_cast<std::size_t>(state);
    // A value outside the enum, such as 8, or -1 wrapped to a huge index, becomes "Idle".
    return index < names.size() ? names[index] : "Idle";
}

std::string_view ToString(BasicMoveKind kind) {
    static constexpr std::array<std::string_view, 10> names = {
        "Idle",     "MoveForward", "MoveBack", "JumpStraight", "JumpForward",
        "JumpBack", "Crouching",   "Blocking", "GetHit",       "KnockedOut"};
    const auto index = static_cast<std::size_t>(kind);
    return index < names.size() ? names[index] : "Idle";
}

}  // namespace fightengine
