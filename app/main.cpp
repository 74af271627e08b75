/*
 * Turns the command line into one action and returns its exit code: usage text, a settings change
 * or listing, a print of the save, or a game run.
 */
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "app/GameRunner.h"
#include "app/ScriptRunner.h"
#include "platform/engine/Log.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const utility::Result<app::GameOptions> parsed = app::ParseGameOptions(arguments);
    if (!parsed) {
        std::fprintf(stderr, "game: %s\n(game --help lists the flags and script commands)\n",
                     parsed.Error().c_str());
        return 2;
    }
    if (parsed->help) {
        std::fputs((app::GameUsage() + "\n" + app::ScriptUsage()).c_str(), stdout);
        return 0;
    }
    // Warnings and errors stand out on a terminal; colour changes no text.
    engine::Log::SetConsoleColour(
        engine::Log::WantsColour(::isatty(STDERR_FILENO) == 1, std::getenv("NO_COLOR")));
    // Set before the branches below, so the log choices hold for whichever of them runs.
    engine::Log::SetConsoleQuiet(parsed->quiet);
    // Settings flags win: given together with the flag for printing the save, PrintSave is not
    // reached.
    if (!parsed->settingsToSet.empty() || parsed->listSettings) return app::ChangeSettings(*parsed);
    if (parsed->printSave) return app::PrintSave(*parsed);
    return app::RunGame(*parsed);
}
