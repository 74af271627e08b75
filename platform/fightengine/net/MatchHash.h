#pragma once

#include <cstdint>

namespace fightengine {

class Match;

// A digest of what decides the rest of a game: the frame, the phase, the round and its score, the
// timer, and each fighter's life, gauge, place, stance and move. Two games that agree on it agree
// on everything a player sees. Floats are hashed by their bits, so the check is exact.
std::uint64_t MatchHash(const Match& match);

}  // namespace fightengine
