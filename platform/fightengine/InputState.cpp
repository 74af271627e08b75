/*
 * Keeps a scripted player's entries sorted by frame, with no two on one frame, so that sampling is
 * a binary search for the last entry that starts at or before the frame asked for.
 */
#include "platform/fightengine/InputState.h"

#include <algorithm>

namespace fightengine {

InputScript& InputScript::At(std::int64_t frame, InputState input) {
    const auto at =
        std::lower_bound(entries.begin(), entries.end(), frame,
                         [](const Entry& entry, std::int64_t value) { return entry.frame < value; });
    if (at != entries.end() && at->frame == frame)
        at->input = input;
    else
        entries.insert(at, Entry{frame, input});
    return *this;
}

InputScript& InputScript::Press(std::int64_t frame, int button, int horizontal, int vertical) {
    const InputState before = Sample(frame - 1);
    const bool nextTaken = std::any_of(entries.begin(), entries.end(),
                                       [frame](const Entry& entry) { return entry.frame == frame + 1; });
    At(frame, InputState{horizontal, vertical, before.heldButtons, InputState::Bit(button)});
    if (!nextTaken) At(frame + 1, before);
    return *this;
}

InputState InputScript::Sample(std::int64_t frame) const {
    const auto after =
        std::upper_bound(entries.begin(), entries.end(), frame,
                         [](std::int64_t value, const Entry& entry) { return value < entry.frame; });
    // No entry has started yet, so the input is neutral: with a first entry at frame 10, frame 9
    // gives no stick and no buttons.
    if (after == entries.begin()) return {};
    const Entry& entry = *(after - 1);
    InputState input = entry.input;
    // A tap at frame 10 is gone by frame 11.
    if (entry.frame != frame) input.pressedButtons = 0;
    return input;
}

}  // namespace fightengine
