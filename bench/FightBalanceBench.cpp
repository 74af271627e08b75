/*
 * Plays every pairing of the shipped heroes by computer and prints how often each one wins, so a
 * hero who is too strong shows up as a high share. Each hero of the loaded catalogue is turned
 * once into a character slot, and these slots are copied into a new setup for each fight. One
 * match object runs the fights one after another, step by step, while a table indexed like the
 * slots collects wins and fights. After the loop the table is sorted and printed, and the highest
 * share and the simulation speed are reported as counters.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/catalog/CharacterSet.h"
#include "core/catalog/ContentCheck.h"
#include "core/catalog/GameCharacter.h"
#include "core/catalog/GameCharacterComboSet.h"
#include "core/catalog/GameCharacterRegularMoveSet.h"
#include "core/catalog/GameCharacterSignatureMoves.h"
#include "fight/launch/CustomMainMenuScreen.h"
#include "platform/engine/Log.h"
#include "platform/engine/resources/Resources.h"
#include "platform/fightengine/Match.h"
#include "testsupport/TestEngine.h"

namespace {

using namespace fightengine;

void Append(std::vector<MovePtr>& to, const std::vector<MovePtr>& moves) {
    to.insert(to.end(), moves.begin(), moves.end());
}

// A shipped hero's slot as the fight launcher fills it: the regular moves (the hero's or the
// catalogue's default set), the punching and kicking combos, then the signature moves, at the
// life the launcher gives two heroes of equal level.
CharacterSlot HeroSlot(const core::GameCharacter& hero, const core::CharacterSet& catalogue) {
    CharacterSlot slot;
    slot.characterName = hero.Name();
    slot.lifePoints = static_cast<float>(fight::CustomMainMenuScreen::GetHealth(1, 1));
    // front() needs a new slot to hold a move set already. The reference is filled in place, so
    // slot.moves must not grow before the function returns.
    MoveSet& set = slot.moves.front();
    std::shared_ptr<core::GameCharacterRegularMoveSet> regular = hero.RegularMoveSet();
    if (!regular) regular = catalogue.DefaultRegularMoveSet();
    // With neither an own nor a default set the hero simply gets no regular moves; the combos and
    // signature moves are still added.
    if (regular) Append(set.attackMoves, regular->Moves());
    if (hero.PunchingComboSet()) Append(set.attackMoves, hero.PunchingComboSet()->ComboMoves());
    if (hero.KickingComboSet()) Append(set.attackMoves, hero.KickingComboSet()->ComboMoves());
    if (const auto& signature = hero.SignatureMoves()) {
        set.cinematicIntro = signature->Intro();
        // A null special or ultimate is left out instead of becoming an empty entry in
        // attackMoves; the intro has its own field and never joins that list.
        if (MovePtr special = signature->Special()) set.attackMoves.push_back(std::move(special));
        if (MovePtr ultimate = signature->Ultimate()) set.attackMoves.push_back(std::move(ultimate));
    }
    return slot;
}

struct Standing {
    std::string name;
    int wins = 0;
    int fights = 0;
};

// Every pair of shipped heroes, computer against computer at the default difficulty on a stage
// as wide as the shipped ones, 20 three-round fights each way with fixed seeds. Prints the table of
// each hero's share of wins; worst_share is the highest of them (no hero should pass 0.7), and
// realtime_ratio the seconds of fight simulated per second of wall time.
void BM_EveryPairOfShippedHeroes(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    testsupport::TestEngine engine;
    const std::shared_ptr<core::CharacterSet> catalogue =
        engine::Resources::Load<core::CharacterSet>(core::ContentCheck::CharacterSetPath);
    // A single hero forms no pair, so the table would show no fights.
    if (!catalogue || catalogue->Count() < 2) {
        state.SkipWithError("the shipped character set did not load");
        return;
    }
    std::vector<CharacterSlot> heroes;
    for (const core::GameCharacter& hero : catalogue->Characters())
        heroes.push_back(HeroSlot(hero, *catalogue));
    StageSlot stage;
    stage.leftBoundary = -38.0f;
    stage.rightBoundary = 38.0f;
    stage.groundFriction = 100.0f;
    constexpr int FightsEachWay = 20;

    std::vector<Standing> table(heroes.size());
    std::int64_t steps = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        // Wins and fights start again on each pass, while steps and seconds add up together, so
        // their ratio holds for any number of passes.
        for (std::size_t i = 0; i < heroes.size(); ++i) table[i] = Standing{heroes[i].characterName};
        const auto start = std::chrono::steady_clock::now();
        Match match;
        for (std::size_t a = 0; a < heroes.size(); ++a)
            for (std::size_t b = a + 1; b < heroes.size(); ++b)
                for (int fight = 0; fight < 2 * FightsEachWay; ++fight) {
                    // Fights 0 to 19 put hero a on side 1 and 20 to 39 put b there, so an
                    // advantage of one side falls on both alike. With three heroes that makes 3
                    // pairs, 120 fights and 80 fights per hero.
                    const bool swapped = fight >= FightsEachWay;
                    const std::size_t first = swapped ? b : a;
                    const std::size_t second = swapped ? a : b;
                    MatchSetup setup;
                    setup.player1 = heroes[first];
                    setup.player2 = heroes[second];
                    setup.stage = stage;
                    setup.player1Computer = true;
                    setup.player2Computer = true;
                    // Built only from the pair and the fight number, so a rerun repeats the same
                    // seeds: a = 0, b = 1, fight = 20 gives 0 + 10 + 20 + 1 = 31.
                    setup.seed =
                        static_cast<std::uint32_t>(1000 * a + 10 * b + static_cast<std::size_t>(fight) + 1);
                    match.Start(setup);
                    while (match.IsRunning()) {
                        match.Step();
                        ++steps;
                    }
                    ++table[first].fights;
                    ++table[second].fights;
                    // Any other result credits neither hero, yet the fight has been counted for
                    // both, so it lowers both shares.
                    if (match.Winner() == 1) ++table[first].wins;
                    if (match.Winner() == 2) ++table[second].wins;
                }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // Compares shares by cross-multiplying, without dividing: 30 of 40 goes before 20 of 40
    // because 30 * 40 > 20 * 40.
    std::sort(table.begin(), table.end(),
              [](const Standing& x, const Standing& y) { return x.wins * y.fights > y.wins * x.fights; });
    double worst = 0.0;
    std::printf("%-14s %6s %6s %7s\n", "hero", "wins", "fights", "share");
    for (const Standing& row : table) {
        const double share = row.fights ? static_cast<double>(row.wins) / row.fights : 0.0;
        worst = std::max(worst, share);
        std::printf("%-14s %6d %6d %6.1f%%\n", row.name.c_str(), row.wins, row.fights, 100.0 * share);
    }
    std::fflush(stdout);
    state.counters["worst_share"] = worst;
    state.counters["heroes"] = static_cast<double>(heroes.size());
    state.counters["realtime_ratio"] =
        seconds > 0.0 ? static_cast<double>(steps) / Match::StepsPerSecond / seconds : 0.0;
}
BENCHMARK(BM_EveryPairOfShippedHeroes)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
