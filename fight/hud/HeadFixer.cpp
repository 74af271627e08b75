/*
 * Looks the head up once at creation, then turns it in LateUpdate, since a turn made before the
 * animation's pose would be overwritten by it.
 */
#include "fight/hud/HeadFixer.h"

#include <vector>

#include "platform/fightengine/HitBoxesScript.h"
#include "ui/TransformExtensions.h"

namespace fight {

void HeadFixer::Awake() {
    const auto* body = GetComponent<fightengine::HitBoxesScript>();
    if (body == nullptr) return;
    const std::vector<fightengine::HitBox> heads = body->GetHitBoxes(fightengine::BodyPart::Head);
    // front() on an empty list is undefined, hence the check.
    if (!heads.empty()) headTransform = heads.front().position;
}

void HeadFixer::LateUpdate() {
    if (engine::Transform* head = headTransform.Get())
        ui::TransformExtensions::RotateByAxis(*head, ui::TransformAxis::Z, angle);
}

}  // namespace fight
