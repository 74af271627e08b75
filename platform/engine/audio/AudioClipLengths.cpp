/*
 * Keeps one map from clip name to seconds for the whole process, with no lock of its own.
 */
#include "platform/engine/audio/AudioClipLengths.h"

#include <cmath>
#include <map>

namespace engine {

namespace {
std::map<std::string, float, std::less<>>& Lengths() {
    // Built on first use, so a registration made during another file's static initialisation finds
    // it ready.
    static std::map<std::string, float, std::less<>> lengths;
    return lengths;
}
}  // namespace

void AudioClipLengths::Register(std::string name, float seconds) {
    // Written as a negated comparison so that NaN is refused along with 0 and negative lengths.
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    Lengths()[std::move(name)] = seconds;
}

void AudioClipLengths::Remove(const std::string& name) {
    Lengths().erase(name);
}

float AudioClipLengths::Of(const AudioClip& clip) {
    if (!clip) return 0;
    const auto& lengths = Lengths();
    const auto found = lengths.find(clip.Name());
    return found == lengths.end() ? DefaultSeconds : found->second;
}

}  // namespace engine
