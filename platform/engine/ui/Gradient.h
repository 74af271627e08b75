#pragma once

#include <vector>

#include "platform/engine/ui/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

// Colour over 0 to 1, from colour keys and alpha keys kept apart, as the editor makes them.
class Gradient {
public:
    enum class Mode { Blend = 0, Fixed = 1 };

    // White and opaque over the whole range.
    Gradient();
    // Keys in any order; they are sorted by time.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colors; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphas; }
    Mode mode() const { return modeValue; }
    void SetMode(Mode value) { modeValue = value; }

    // Time is clamped to 0..1. Blend interpolates linearly between the neighbouring keys; Fixed
    // takes the first key at or after the time. Before the first key and after the last, the
    // nearest key holds.
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    Mode modeValue = Mode::Blend;
};

}  // namespace engine
