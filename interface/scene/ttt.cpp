/*
 * Samples g at position 0 every frame; the cast discards the result explicitly.
 */
#include "interface/scene/ttt.h"

namespace interface {

void ttt::Update() {
    static_cast<void>(g.Evaluate(0));
}

}  // namespace interface
