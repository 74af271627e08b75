#pragma once

#include <cstdint>
#include <optional>

#include "app/GameOptions.h"

namespace app {

// Seeds the game's shared random generator with the given seed, else one from the system's
// entropy, and logs it so that the run can be replayed with --seed. Returns the seed used.
std::uint32_t SeedRandom(std::optional<std::uint32_t> given);

// Runs the game with the given options until it quits; returns the process exit code.
int RunGame(const GameOptions& options);

// --set and --settings: stores the settings given (holding the data directory as a running game
// does, so not while one runs), then prints the settings when asked. Exit 0, or 1 with the reason
// on stderr.
int ChangeSettings(const GameOptions& options);

// Decodes the data directory's current save and prints the record's JSON on stdout (exit 0), or
// says on stderr why it cannot (exit 1: no save, or one that does not decode).
int PrintSave(const GameOptions& options);

}  // namespace app
