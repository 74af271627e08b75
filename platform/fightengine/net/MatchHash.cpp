/*
 * Folds the state of a match into one 64-bit number that two machines can compare. MatchHash feeds
 * a local Digest the match-wide values first and then both fighters. The result depends on the
 * order of the Add calls as well as on the values, so both sides must run the same sequence.
 */
#include "platform/fightengine/net/MatchHash.h"

#include <bit>

#include "platform/fightengine/Match.h"

namespace fightengine {

namespace {

// FNV-1a over 64 bits, fed a value at a time.
class Digest {
public:
    // Takes the eight bytes lowest first by shifting, so the result does not depend on the
    // machine's byte order.
    void Add(std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            state ^= (value >> (i * 8)) & 0xFFu;
            state *= 0x100000001b3ull;
        }
    }
    void Add(float value) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(value))); }
    // Goes through 32 unsigned bits so a negative value is not sign-extended: -1 is fed as
    // 0x00000000FFFFFFFF.
    void Add(int value) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
    std::uint64_t Value() const { return state; }

private:
    std::uint64_t state = 0xcbf29ce484222325ull;
};

}  // namespace

std::uint64_t MatchHash(const Match& match) {
    Digest digest;
    digest.Add(static_cast<std::uint64_t>(match.Frame()));
    digest.Add(static_cast<int>(match.Phase()));
    digest.Add(match.CurrentRound());
    digest.Add(match.RoundsWon(1));
    digest.Add(match.RoundsWon(2));
    digest.Add(match.Winner());
    digest.Add(match.TimeRemaining());
    // Goes by player number, not by who is local, so both machines feed the fighters in the same
    // order.
    for (int player = 1; player <= 2; ++player) {
        const Fighter& fighter = match.GetFighter(player);
        const CharacterRecord& record = fighter.Character();
        digest.Add(record.currentLifePoints);
        digest.Add(record.currentGaugePoints);
        digest.Add(record.position);
        digest.Add(record.height);
        digest.Add(record.facing);
        digest.Add(static_cast<int>(record.state));
        digest.Add(static_cast<std::uint64_t>(fighter.MoveSerial()));
        digest.Add(fighter.MoveFrame());
        digest.Add(fighter.ComboHits());
    }
    return digest.Value();
}

}  // namespace fightengine
