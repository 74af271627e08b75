/*
 * Passes a component's enabling and routine calls on to its engine, and derives its active state
 * from its own flags and its owner.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

Component::~Component() = default;

const std::string& Component::name() const {
    return owner->name();
}

void Component::SetEnabled(bool value) {
    engine().SetComponentEnabled(*this, value);
}

bool Component::isActiveAndEnabled() const {
    // The owner is tested before it is used, so a component without one reports false.
    return enabledFlag && !destroyed && owner && owner->activeInHierarchy();
}

Coroutine Component::StartCoroutine(Routine routine) {
    return engine().StartRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(Coroutine routine) {
    if (owner) engine().StopRoutine(routine);
}

void Component::StopAllCoroutines() {
    if (owner) engine().StopRoutinesOf(*this);
}

}  // namespace engine
