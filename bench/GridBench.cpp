// Neighbourhood and run searches over a 1,000 x 1,000 grid of four random colours, every cell
// once per pass, reported per cell: "per_cell" is the time of one cell, "allocs_per_cell" the
// heap allocations one cell costs. The neighbour counts allocate nothing; the list forms that
// refill a kept vector allocate only while it grows.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "bench/AllocationCounter.h"
#include "grids/Grid2D.h"
#include "grids/HexGrid2D.h"

namespace {

constexpr int Side = 1000;
// The cast comes before the product, so this is 1,000,000 as a double and divisions by it keep
// their fraction.
constexpr double Cells = static_cast<double>(Side) * Side;

// The same grid every run: four colours from a fixed seed.
template <class Grid>
Grid Colours(Grid grid) {
    // The generator's sequence is fixed by the standard, and taking the remainder directly avoids
    // a distribution, whose results may differ between libraries. The row-by-row order matters
    // too: another order would give other grids.
    std::mt19937 random(20240601u);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) grid.SetItem(x, y, static_cast<std::uint8_t>(random() % 4u));
    return grid;
}

// Built on the first call and then shared by the benchmarks that use it. Callers fetch it before
// they read the allocation counter, so building it is never counted.
const grids::Grid2D<std::uint8_t>& Plain() {
    static const auto grid = Colours(grids::Grid2D<std::uint8_t>(Side, Side));
    return grid;
}

const grids::Grid2D<std::uint8_t>& Wrapping() {
    // The lambda lets the grid be changed once and still end up const. The seed is the same as for
    // the plain grid, so both hold the same colours.
    static const auto grid = [] {
        auto wrapped = Colours(grids::Grid2D<std::uint8_t>(Side, Side));
        wrapped.SetWrapping(true);
        return wrapped;
    }();
    return grid;
}

// Call it after the timing loop, when state.iterations() is the number of passes made.
void ReportPerCell(benchmark::State& state, std::uint64_t allocations) {
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Cells));
    // The rate is cells times passes divided by time, and the inversion turns it into seconds per
    // cell: 10 passes in 0.5 s are 20,000,000 cells per second, shown as 50 ns.
    state.counters["per_cell"] = benchmark::Counter(
        Cells, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_cell"] =
        static_cast<double>(allocations) / (Cells * static_cast<double>(state.iterations()));
}

// The shared body of the three square-grid counts, so they differ only in grid and neighbourhood.
// The grid must be ready when passed in, as the allocation counter is read at once.
void CountNeighbors(benchmark::State& state, const grids::Grid2D<std::uint8_t>& grid,
                    grids::Grid2DNeighborhood neighborhood) {
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        int total = 0;
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) {
                const std::uint8_t own = grid.GetItem(x, y);
                total += grid.CountNeighbors(
                    x, y, [own](std::uint8_t cell) { return cell == own; }, neighborhood);
            }
        // Using the sum keeps the compiler from dropping the searches. At most eight neighbours
        // for each of 1,000,000 cells is 8,000,000, which fits an int.
        benchmark::DoNotOptimize(total);
    }
    ReportPerCell(state, bench::AllocationCount() - before);
}

void BM_CountNeighborsFour(benchmark::State& state) {
    CountNeighbors(state, Plain(), grids::Grid2DNeighborhood::Manhattan);
}
BENCHMARK(BM_CountNeighborsFour)->Unit(benchmark::kMillisecond);

void BM_CountNeighborsEight(benchmark::State& state) {
    CountNeighbors(state, Plain(), grids::Grid2DNeighborhood::Chessboard);
}
BENCHMARK(BM_CountNeighborsEight)->Unit(benchmark::kMillisecond);

void BM_CountNeighborsEightWrapping(benchmark::State& state) {
    // Same colours and neighbourhood as the run before it, so the difference in per_cell is what
    // wrapping costs.
    CountNeighbors(state, Wrapping(), grids::Grid2DNeighborhood::Chessboard);
}
BENCHMARK(BM_CountNeighborsEightWrapping)->Unit(benchmark::kMillisecond);

void BM_NeighborListEightIntoAKeptVector(benchmark::State& state) {
    const auto& grid = Plain();
    std::vector<std::uint8_t> values;
    // Room for the eight neighbours a cell can have, taken before the counter is read so that this
    // allocation stays out of the result.
    values.reserve(8);
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        int total = 0;
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) {
                // The same vector goes into every call, so its capacity carries over from cell to
                // cell.
                grid.GetNeighborList(x, y, grids::Grid2DNeighborhood::Chessboard, values);
                total += static_cast<int>(values.size());
            }
        benchmark::DoNotOptimize(total);
    }
    ReportPerCell(state, bench::AllocationCount() - before);
}
BENCHMARK(BM_NeighborListEightIntoAKeptVector)->Unit(benchmark::kMillisecond);

void BM_NeighborCoordListFourNewVector(benchmark::State& state) {
    const auto& grid = Plain();
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        std::size_t total = 0;
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) total += grid.GetNeighborCoordList(x, y).size();
        benchmark::DoNotOptimize(total);
    }
    ReportPerCell(state, bench::AllocationCount() - before);
}
BENCHMARK(BM_NeighborCoordListFourNewVector)->Unit(benchmark::kMillisecond);

// The length comes from the benchmark's argument, 3 or 5. The grid does not change, so each pass
// finds the same runs and the number kept from the last pass stands for all of them.
void FindAlignments(benchmark::State& state, grids::Grid2DNeighborhood neighborhood) {
    const auto& grid = Plain();
    const int length = static_cast<int>(state.range(0));
    std::size_t runs = 0;
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        // Only the size is kept; the result itself is freed inside the loop, so its release is
        // timed as well.
        runs = grid.FindAlignments(length, neighborhood).size();
        benchmark::DoNotOptimize(runs);
    }
    ReportPerCell(state, bench::AllocationCount() - before);
    state.counters["runs"] = static_cast<double>(runs);
}

void BM_FindAlignmentsFour(benchmark::State& state) {
    FindAlignments(state, grids::Grid2DNeighborhood::Manhattan);
}
BENCHMARK(BM_FindAlignmentsFour)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_FindAlignmentsEight(benchmark::State& state) {
    FindAlignments(state, grids::Grid2DNeighborhood::Chessboard);
}
BENCHMARK(BM_FindAlignmentsEight)->Arg(3)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_FindGroupingsFour(benchmark::State& state) {
    const auto& grid = Plain();
    std::size_t groups = 0;
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        // Only one of the four colours is accepted, so about 250,000 cells, a quarter of the grid,
        // can belong to a group.
        groups = grid.FindGroupings([](std::uint8_t cell) { return cell == 0; }, 3).size();
        benchmark::DoNotOptimize(groups);
    }
    ReportPerCell(state, bench::AllocationCount() - before);
    state.counters["groups"] = static_cast<double>(groups);
}
BENCHMARK(BM_FindGroupingsFour)->Unit(benchmark::kMillisecond);

void BM_HexCountNeighbours(benchmark::State& state) {
    // Static because the library may call this function several times while it settles the number
    // of passes; the grid is then built once, and outside the timed loop.
    static const auto grid = Colours(grids::HexGrid2D<std::uint8_t>(Side, Side, 1.0f));
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        int total = 0;
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) {
                const std::uint8_t own = grid.GetItem(x, y);
                total += grid.CountNeighbours(x, y, [own](std::uint8_t cell) { return cell == own; });
            }
        benchmark::DoNotOptimize(total);
    }
    ReportPerCell(state, bench::AllocationCount() - before);
}
BENCHMARK(BM_HexCountNeighbours)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
