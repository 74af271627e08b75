/*
 * Builds the clip asset from its JSON in one pass: five clip fields are read by key into a new
 * object, which is returned shared. The asset reader goes unused, since no other asset is fetched
 * on the way.
 */
#include "core/catalog/GameCharacterAnimations.h"

namespace core {

std::shared_ptr<GameCharacterAnimations> GameCharacterAnimations::Decode(const engine::Json& data,
                                                                         engine::AssetReader&) {
    auto animations = std::make_shared<GameCharacterAnimations>();
    animations->mainIdle = engine::AnimationClip::Read(data, "mainIdle");
    animations->secondaryIdle = engine::AnimationClip::Read(data, "secondaryIdle");
    animations->moveForward = engine::AnimationClip::Read(data, "moveForward");
    animations->crouching = engine::AnimationClip::Read(data, "crouching");
    animations->jumping = engine::AnimationClip::Read(data, "jumping");
    return animations;
}

}  // namespace core
