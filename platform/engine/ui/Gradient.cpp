/*
 * Evaluates a colour track and an alpha track separately and joins the results into one colour.
 * SetKeys sorts both key lists by time, and Sample relies on that order: it reads the ends as the
 * earliest and latest keys and takes the first key not before the time as the right-hand
 * neighbour. Evaluate clamps the time once, so both tracks are sampled at the same point.
 */
#include "platform/engine/ui/Gradient.h"

#include <algorithm>

namespace engine {

namespace {

// The value of keyed channels at `time`; `value` reads a key's value, `blend` mixes two.
template <class Key, class Value, class Read, class Blend>
Value Sample(const std::vector<Key>& keys, float time, Gradient::Mode mode, Value fallback, Read value,
             Blend blend) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return value(keys.front());
    if (time >= keys.back().time) return value(keys.back());
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& right = keys[i];
        if (time > right.time) continue;
        if (mode == Gradient::Mode::Fixed) return value(right);
        const Key& left = keys[i - 1];
        const float span = right.time - left.time;
        // With keys at 0.2 and 0.6, time 0.3 gives t = 0.25.
        const float t = span > 0 ? (time - left.time) / span : 1.0f;
        return blend(value(left), value(right), t);
    }
    return value(keys.back());
}

}  // namespace

Gradient::Gradient() {
    SetKeys({{Color::white(), 0}, {Color::white(), 1}}, {{1, 0}, {1, 1}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colors = std::move(colorKeys);
    alphas = std::move(alphaKeys);
    // Stable sorting keeps keys with equal times in the order given. Two keys at 0.5 thus make a
    // hard step: time 0.5 yields the first, and just after it blending starts from the second.
    std::stable_sort(colors.begin(), colors.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(alphas.begin(), alphas.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    time = Clamp01(time);
    Color result = Sample(
        colors, time, modeValue, Color::white(), [](const GradientColorKey& key) { return key.color; },
        [](Color a, Color b, float t) { return Color::Lerp(a, b, t); });
    // Replaces the alpha sampled from the colour keys, which therefore never shows.
    result.a = Sample(
        alphas, time, modeValue, 1.0f, [](const GradientAlphaKey& key) { return key.alpha; },
        [](float a, float b, float t) { return LerpUnclamped(a, b, t); });
    return result;
}

}  // namespace engine
