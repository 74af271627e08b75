#pragma once

#include "platform/engine/Engine.h"
#include "utility/Result.h"

namespace app {

// The most unscaled game time a save of the player record is given to end (a cloud save
// answers later than a local one), so that quitting cannot hang on a save that never answers.
inline constexpr double MaxSaveWaitSeconds = 10;

// Whether the player record may be saved now: not while saves are held back because the stored
// record could not be loaded (it must not be written over by the record the game plays on).
bool IsSavingAllowed();

// Saves what the game keeps: the settings store and, once the start-up has settled the run's
// player record, that record through the hub's saver, running frames until its save has ended.
// Before the record is settled only the settings are saved. A failure says what was not saved:
// a refused settings file, saves held back, or a save of the record that failed or never ended.
utility::Status SaveGameState(engine::Engine& engine);

// The clean quit, whatever asked for it (the end of --seconds, a signal, the game itself): saves
// what the game keeps, then runs every destruction step. Problems are logged; the quit goes on.
void QuitGame(engine::Engine& engine);

}  // namespace app
