#pragma once

#include <cstdint>

// Counts every global operator new of the benchmark program, so a benchmark can report how many
// heap allocations a steady frame makes.
namespace bench {
std::uint64_t AllocationCount();
}
