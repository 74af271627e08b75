/*
 * Start fixes the centre and a random phase; each LateUpdate then places the object from those two
 * and the level clock, overwriting its previous position.
 */
#include "interface/scene/AutoPerlinPosition.h"

#include "interface/scene/PerlinNoise.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "utility/Random.h"

namespace interface {

void AutoPerlinPosition::Start() {
    centerPosition = gameObject().transform().position();
    offset = static_cast<float>(utility::Random::Shared().NextDouble() * 200.0 - 100.0);
}

engine::Vector3 AutoPerlinPosition::PositionAt(float time) const {
    const float t = offset + time * frequency;
    // x and y sample different noise axes, so their paths differ; z walks the diagonal, where 0.72
    // per coordinate gives about 1.02 noise units per unit of t.
    const float dx = xAxis ? amplitude * PerlinNoise::At(t, 0) : 0.0f;
    const float dy = yAxis ? amplitude * PerlinNoise::At(0, t) : 0.0f;
    const float dz = zAxis ? amplitude * PerlinNoise::At(0.72f * t, 0.72f * t) : 0.0f;
    return centerPosition + engine::Vector3{dx, dy, dz};
}

void AutoPerlinPosition::LateUpdate() {
    gameObject().transform().SetPosition(PositionAt(engine::Time::timeSinceLevelLoad()));
}

}  // namespace interface
