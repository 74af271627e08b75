/*
 * Walks the engine's audio sources and appends a line of text for each one that is enabled and not
 * on an object being destroyed. It only reads the sources, so a dump does not disturb what is
 * playing. Number and StateOf supply the text for single values.
 */
#include "platform/engine/audio/AudioDump.h"

#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/UiDriver.h"
#include "utility/Format.h"

namespace engine {

namespace {

std::string Number(float value) {
    return utility::FormatValue(utility::FormatArg::Single(value));
}

const char* StateOf(const AudioSource& source) {
    // isPlaying turns false at the end of a clip that does not loop, without a change of state, so
    // such a source falls through to "stopped".
    if (source.isPlaying()) return "playing";
    if (source.isPaused()) return "paused";
    return "stopped";
}

}  // namespace

std::string AudioDump(const Engine& engine) {
    std::string out;
    for (const AudioSource* source : engine.FindObjectsOfType<AudioSource>()) {
        if (!source->enabled() || source->gameObject().IsBeingDestroyed()) continue;
        // The heading waits for the first source that passes the filter, which keeps the result
        // empty when none does.
        if (out.empty()) out += "[audio]\n";
        out += "audio ";
        out += UiDriver::PathOf(source->gameObject());
        if (!source->mixerGroup().empty()) {
            out += ' ';
            out += source->mixerGroup();
        }
        out += " \"";
        out += source->clip().Name();
        out += "\" ";
        out += StateOf(*source);
        out += " volume " + Number(source->volume());
        if (source->mute()) out += " muted";
        if (source->loop()) out += " loop";
        if (source->pitch() != 1.0f) out += " pitch " + Number(source->pitch());
        // Any blend above 0 shows the position, so 0.2 is enough.
        if (source->spatialBlend() > 0) {
            const Vector3 at = source->gameObject().transform().position();
            out += " at (" + Number(at.x) + ", " + Number(at.y) + ", " + Number(at.z) + ")";
        }
        out += '\n';
    }
    return out;
}

}  // namespace engine
