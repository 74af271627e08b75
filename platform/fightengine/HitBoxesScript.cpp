/*
 * Builds a plain three-part body under a fighter's object and tracks its hit boxes through their
 * scene nodes. AddHitBox records a node's rotation as it is added, and Update writes that rotation
 * back. The two lists grow together and share indices.
 */
#include "platform/fightengine/HitBoxesScript.h"

#include <cstddef>

namespace fightengine {

HitBoxesScript& HitBoxesScript::Build(engine::GameObject& fighter) {
    HitBoxesScript& script = fighter.AddComponent<HitBoxesScript>();
    struct Part {
        const char* name;
        BodyPart bodyPart;
        float height;
    };
    // Heights in stage units over the fighter's feet.
    static constexpr Part parts[] = {
        {"Head", BodyPart::Head, 1.7f}, {"Body", BodyPart::Body, 1.2f}, {"Legs", BodyPart::Legs, 0.5f}};
    for (const Part& part : parts) {
        engine::GameObject& node = fighter.AddChild(part.name);
        node.transform().SetLocalPosition({0.0f, part.height, 0.0f});
        script.AddHitBox(part.bodyPart, node.transform());
    }
    return script;
}

void HitBoxesScript::AddHitBox(BodyPart bodyPart, engine::Transform& node) {
    hitBoxes.push_back(HitBox{bodyPart, &node});
    restPose.push_back(node.localRotation());
}

std::vector<HitBox> HitBoxesScript::GetHitBoxes(BodyPart bodyPart) const {
    std::vector<HitBox> found;
    // Boxes whose node reference is empty are left out, so the result may be empty.
    for (const HitBox& box : hitBoxes)
        if (box.bodyPart == bodyPart && box.position) found.push_back(box);
    return found;
}

void HitBoxesScript::Update() {
    // A missing node is skipped without shifting the index, so later boxes keep their own
    // rotation.
    for (std::size_t i = 0; i < hitBoxes.size(); ++i)
        if (engine::Transform* node = hitBoxes[i].position.Get()) node->SetLocalRotation(restPose[i]);
}

}  // namespace fightengine
