#pragma once

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A value over time from keyframes joined by cubic Hermite segments, as the editor draws them.
// Before the first key and after the last the end values hold. An infinite tangent makes the
// segment a step (the left key's value until the right key).
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    const std::vector<Keyframe>& keys() const { return keyframes; }
    int length() const { return static_cast<int>(keyframes.size()); }
    void AddKey(Keyframe key);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keyframes;
};

}  // namespace engine
