#include <cstdio>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "app/GameRunner.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const app::ParsedOptions parsed = app::ParseGameOptions(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "game: %s\n%s", parsed.error.c_str(), app::GameUsage());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::GameUsage(), stdout);
        return 0;
    }
    if (parsed.options.printSave) return app::PrintSave(parsed.options);
    return app::RunGame(parsed.options);
}
