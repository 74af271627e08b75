/*
 * Keeps one lighting object, created on first use and reset in place.
 */
#include "fight/launch/SceneLighting.h"

namespace fight {

SceneLighting& SceneLighting::Current() {
    static SceneLighting lighting;
    return lighting;
}

void SceneLighting::ResetForTests() {
    Current() = SceneLighting();
}

}  // namespace fight
