/*
 * Builds curves from keyframes and evaluates them. The constructor and AddKey both keep the keys
 * ascending by time, which the binary search in Evaluate depends on.
 */
#include "platform/engine/ui/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keyframes(std::move(keys)) {
    // Stable, so keys with equal times keep the order they were given in; AddKey likewise puts a
    // new key after existing ones of the same time.
    std::stable_sort(keyframes.begin(), keyframes.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    // A zero span would divide by zero, so the slope falls back to flat.
    const float slope = span != 0 ? (valueEnd - valueStart) / span : 0.0f;
    return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::upper_bound(keyframes.begin(), keyframes.end(), key.time,
                                     [](float time, const Keyframe& k) { return time < k.time; });
    keyframes.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keyframes.empty()) return 0;
    if (time <= keyframes.front().time) return keyframes.front().value;
    if (time >= keyframes.back().time) return keyframes.back().value;
    // The end checks above leave a time strictly between the first and last key, so `right` is
    // never the first key and `right - 1` exists.
    const auto right = std::upper_bound(keyframes.begin(), keyframes.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *right;
    const Keyframe& k0 = *(right - 1);
    const float span = k1.time - k0.time;
    if (span <= 0) return k1.value;
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so the span scales them to the 0 to 1 range of s.
    // Linear(0, 0, 2, 1) at 0.5 has s = 0.25 and gives 0.140625 + 0.15625 - 0.046875 = 0.25.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

}  // namespace engine
