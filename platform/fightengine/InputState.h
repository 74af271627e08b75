#pragma once

#include <cstdint>
#include <vector>

namespace fightengine {

// What one player asks for in one step. Directions are on screen (the fight turns them into
// forward and back by the fighter's facing). A button counts as pressed on the step its bit
// first shows in held, or whenever it shows in pressed, so a tap between two steps is not lost.
struct InputState {
    int horizontal = 0;  // -1 toward the left boundary, +1 toward the right
    int vertical = 0;    // -1 down (crouch), +1 up (jump)
    std::uint8_t heldButtons = 0;
    std::uint8_t pressedButtons = 0;

    static constexpr std::uint8_t Bit(int button) {
        return static_cast<std::uint8_t>(button >= 1 && button <= 4 ? 1u << (button - 1) : 0u);
    }
    bool Holds(int button) const { return (heldButtons & Bit(button)) != 0; }
    friend bool operator==(const InputState&, const InputState&) = default;
};

// A scripted player: from each entry's frame of the game on, that entry's stick and held buttons
// hold until the next entry; its pressed buttons count on its own frame only.
class InputScript {
public:
    InputScript& At(std::int64_t frame, InputState input);
    // A tap on that frame with the stick at (horizontal, vertical); from the next frame the input
    // that held before comes back, unless another entry starts there.
    InputScript& Press(std::int64_t frame, int button, int horizontal = 0, int vertical = 0);

    InputState Sample(std::int64_t frame) const;
    bool Empty() const { return entries.empty(); }

private:
    struct Entry {
        std::int64_t frame;
        InputState input;
    };
    std::vector<Entry> entries;
};

}  // namespace fightengine
