#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Quaternion.h"
#include "platform/fightengine/CharacterRecord.h"

namespace fightengine {

// A fighter's body in the fight scene: the scene nodes of its head, body and legs, each a hit box
// of that part. The fight makes one per player for every game, from the character's model
// template when one is registered, and moves it along the stage with the record.
//
// Every frame, before the late updates, the nodes take their rest pose again as the body's
// animation would set it, so a component that corrects the pose after the animation (the game's
// HeadFixer) corrects this frame's pose instead of adding up over frames.
class HitBoxesScript : public engine::Component {
public:
    // "Head", "Body" and "Legs" nodes under the fighter's object, one hit box each, and the script
    // itself. A template builder calls it, so the hit boxes exist before any creation step runs.
    static HitBoxesScript& Build(engine::GameObject& fighter);

    // The node's present local rotation is its rest pose.
    void AddHitBox(BodyPart bodyPart, engine::Transform& node);
    // The hit boxes of that part, in the order they were added; the first is the part's main one.
    std::vector<HitBox> GetHitBoxes(BodyPart bodyPart) const;
    const std::vector<HitBox>& HitBoxes() const { return hitBoxes; }

    // The record this body shows; none before the fight has placed it.
    int PlayerNumber() const { return playerNumber; }

protected:
    void Update() override;

private:
    friend class FightRoot;

    std::vector<HitBox> hitBoxes;
    std::vector<engine::Quaternion> restPose;  // one per hit box
    int playerNumber = 0;
};

}  // namespace fightengine
