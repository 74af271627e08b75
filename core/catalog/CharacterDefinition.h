#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/resources/Asset.h"
#include "platform/engine/resources/NamedHandle.h"

namespace core {

// A hero's heavy half, loaded on demand from a bundle or the resources: the model the fight
// engine builds and the avatar its animations drive.
class CharacterDefinition : public engine::Asset {
public:
    static constexpr std::string_view AssetTypeName = "CharacterDefinition";

    engine::ObjectTemplate characterTemplate;
    engine::Avatar avatar;

    static std::shared_ptr<CharacterDefinition> Decode(const engine::Json& data, engine::AssetReader& reader);
};

}  // namespace core
