#include "utility/ListGenerator.h"

#include <cmath>
#include <cstdint>

namespace utility {

namespace {

[[noreturn]] void ThrowStepTooSmall() {
    throw ArgumentException("The step is too small to move the value through the range.", "step");
}

}  // namespace

std::vector<int> ListGenerator::IntegerRange(int start, int end, int step) {
    if (step <= 0) throw ArgumentOutOfRangeException("step", "The step must be positive.");
    std::vector<int> values;
    if (start >= end) return values;
    // In 64 bits, so that the step past the last value cannot wrap around to the start.
    const std::int64_t width = static_cast<std::int64_t>(end) - start;
    values.reserve(static_cast<std::size_t>((width + step - 1) / step));
    for (std::int64_t value = start; value < end; value += step) values.push_back(static_cast<int>(value));
    return values;
}

std::vector<float> ListGenerator::FloatRange(float start, float end, float step) {
    if (!(step > 0.0f)) throw ArgumentOutOfRangeException("step", "The step must be positive.");
    std::vector<float> values;
    if (!(start < end)) return values;
    // Floats are widest apart at the ends of the range: a step that moves the value at both moves
    // it almost everywhere between, and the walk below catches the rest.
    const float last = std::nextafter(end, start);
    if (start + step == start || last + step == last) ThrowStepTooSmall();
    for (float value = start; value < end;) {
        values.push_back(value);
        const float next = value + step;
        if (next == value) ThrowStepTooSmall();
        value = next;
    }
    return values;
}

}  // namespace utility
