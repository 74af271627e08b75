#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "platform/engine/resources/Asset.h"
#include "platform/engine/resources/NamedHandle.h"
#include "utility/InspectorAttributes.h"
#include "utility/MemberAttributes.h"

namespace core {

// A hero's heavy half, loaded on demand from a bundle or the resources: the model the fight
// engine builds and the avatar its animations drive.
class CharacterDefinition : public engine::Asset {
public:
    static constexpr std::string_view AssetTypeName = "CharacterDefinition";

    engine::ObjectTemplate characterTemplate;
    engine::Avatar avatar;

    static std::shared_ptr<CharacterDefinition> Decode(const engine::Json& data, engine::AssetReader& reader);

    static const auto& InspectorAttributes() {
        using utility::Annotate, utility::WarningIfNullAttribute;
        static const auto attributes = std::tuple(
            Annotate(&CharacterDefinition::characterTemplate,
                     WarningIfNullAttribute("The fight engine has no model to build for this hero.")),
            Annotate(&CharacterDefinition::avatar,
                     WarningIfNullAttribute("The hero's clips have no avatar to drive.")));
        return attributes;
    }
};

}  // namespace core
