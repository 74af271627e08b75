#pragma once

#include "app/GameOptions.h"

namespace app {

// Runs the game with the given options until it quits; returns the process exit code.
int RunGame(const GameOptions& options);

}  // namespace app
