#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "core/catalog/GameCharacterAnimations.h"
#include "core/catalog/GameCharacterInspectorList.h"
#include "core/catalog/GameCharacterRegularMoveSet.h"
#include "platform/engine/resources/Asset.h"
#include "utility/InspectorAttributes.h"
#include "utility/MemberAttributes.h"

namespace core {

// The editor-made list of heroes, in catalogue order, with the clips and regular moves used for a
// hero that has none of its own.
class CharacterSet : public engine::Asset {
public:
    static constexpr std::string_view AssetTypeName = "CharacterSet";

    std::shared_ptr<GameCharacterAnimations> defaultAnimations;
    std::shared_ptr<GameCharacterRegularMoveSet> defaultRegularMoveSet;
    GameCharacterInspectorList gameCharacters;

    const std::shared_ptr<GameCharacterAnimations>& DefaultAnimations() const { return defaultAnimations; }
    const std::shared_ptr<GameCharacterRegularMoveSet>& DefaultRegularMoveSet() const {
        return defaultRegularMoveSet;
    }
    GameCharacterInspectorList& Characters() { return gameCharacters; }
    const GameCharacterInspectorList& Characters() const { return gameCharacters; }
    int Count() const { return gameCharacters.Count(); }

    // A broken entry is reported with its position and, when readable, its identifier and name.
    static std::shared_ptr<CharacterSet> Decode(const engine::Json& data, engine::AssetReader& reader);

    static const auto& InspectorAttributes() {
        using utility::Annotate, utility::WarningIfNullAttribute;
        static const auto attributes = std::tuple(
            Annotate(&CharacterSet::defaultAnimations,
                     WarningIfNullAttribute("Heroes without clips of their own have none to fall back on.")),
            Annotate(&CharacterSet::defaultRegularMoveSet,
                     WarningIfNullAttribute(
                         "Heroes without regular moves of their own have none to fall back on.")));
        return attributes;
    }
};

}  // namespace core
