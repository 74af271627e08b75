// A driver script (--script FILE), run line by line on the manual clock of an engine with no
// scenes: every command is parsed and carried out against whatever it finds, or refused.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "fuzz/FuzzSupport.h"

namespace {

// A script may wait as long as it likes; a run of the fuzzer may not. Scripts whose waits add up
// to more than this much game time, or whose steps to more frames, are slow by design and left out.
constexpr double MaxSeconds = 10;
constexpr double MaxFrames = 600;

bool QuickEnough(const std::string& text) {
    std::istringstream stream(text);
    std::string line;
    double seconds = 0;
    double frames = 0;
    while (std::getline(stream, line)) {
        const utility::Result<std::vector<std::string>> words = app::SplitScriptLine(line);
        if (!words || words->size() != 2) continue;
        const double value = std::strtod((*words)[1].c_str(), nullptr);
        if (!(value >= 0)) continue;  // negative or not a number: refused by the runner
        if ((*words)[0] == "wait") seconds += value;
        if ((*words)[0] == "step") frames += value;
    }
    return seconds <= MaxSeconds && frames <= MaxFrames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& engine = fuzzsupport::FuzzEngine();
    const std::string text(fuzzsupport::Text(data, size));
    if (!QuickEnough(text)) return -1;  // not worth keeping in the corpus
    std::ostringstream out;
    std::ostringstream err;
    app::ScriptRunner runner(engine, out, err);
    runner.saveState = [] { return utility::Status(); };  // the settings file is no part of the script
    runner.LoadText("fuzz.txt", text);
    const int verdict = runner.Run();
    if (verdict != 0 && verdict != 1) __builtin_trap();
    if (verdict == 1 && err.str().empty()) __builtin_trap();  // a failure names its line
    engine.application().quitRequested = false;
    return 0;
}
