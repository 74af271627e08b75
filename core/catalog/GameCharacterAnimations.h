/*
 * Declares a plain holder of five animation clips, which Decode fills from JSON and the getters
 * expose for reading.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/resources/Asset.h"
#include "platform/engine/resources/NamedHandle.h"

namespace core {

// A hero's basic clips, which the fight launcher puts into the engine's basic moves.
class GameCharacterAnimations : public engine::Asset {
public:
    static constexpr std::string_view AssetTypeName = "GameCharacterAnimations";

    engine::AnimationClip mainIdle;
    engine::AnimationClip secondaryIdle;
    engine::AnimationClip moveForward;
    engine::AnimationClip crouching;
    engine::AnimationClip jumping;

    // The getters return references into this asset, not copies, so a caller must keep the asset
    // alive for as long as it uses one.
    const engine::AnimationClip& MainIdle() const { return mainIdle; }
    const engine::AnimationClip& SecondaryIdle() const { return secondaryIdle; }
    const engine::AnimationClip& MoveForward() const { return moveForward; }
    const engine::AnimationClip& Crouching() const { return crouching; }
    const engine::AnimationClip& Jumping() const { return jumping; }

    static std::shared_ptr<GameCharacterAnimations> Decode(const engine::Json& data,
                                                           engine::AssetReader& reader);
};

}  // namespace core
