#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

Component::~Component() = default;

const std::string& Component::name() const {
    return owner->name();
}

void Component::SetEnabled(bool value) {
    Engine::Current().SetComponentEnabled(*this, value);
}

bool Component::isActiveAndEnabled() const {
    return enabledFlag && !destroyed && owner && owner->activeInHierarchy();
}

Coroutine Component::StartCoroutine(Routine routine) {
    return Engine::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(Coroutine routine) {
    if (Engine* engine = Engine::TryCurrent()) engine->StopRoutine(routine);
}

void Component::StopAllCoroutines() {
    if (Engine* engine = Engine::TryCurrent()) engine->StopRoutinesOf(*this);
}

}  // namespace engine
