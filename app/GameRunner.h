#pragma once

#include "app/GameOptions.h"

namespace app {

// Runs the game with the given options until it quits; returns the process exit code.
int RunGame(const GameOptions& options);

// Decodes the data directory's current save and prints the record's JSON on stdout (exit 0), or
// says on stderr why it cannot (exit 1: no save, or one that does not decode).
int PrintSave(const GameOptions& options);

}  // namespace app
