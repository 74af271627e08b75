#pragma once

namespace interface {

// Two-dimensional gradient noise (Ken Perlin's improved noise on the plane), scaled to 0..1. It is
// 0.5 at every whole-numbered point and changes smoothly between them.
struct PerlinNoise {
    static float At(float x, float y);

    PerlinNoise() = delete;
};

}  // namespace interface
