#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "platform/engine/resources/Asset.h"
#include "platform/fightengine/MoveInfo.h"
#include "utility/InspectorAttributes.h"
#include "utility/MemberAttributes.h"

namespace core {

// A hero's intro, special and ultimate. Unlike the other move sets these hand out the stored
// records themselves (tagged in place), not copies.
class GameCharacterSignatureMoves : public engine::Asset {
public:
    static constexpr std::string_view AssetTypeName = "GameCharacterSignatureMoves";

    fightengine::MovePtr intro;
    fightengine::MovePtr special;
    fightengine::MovePtr ultimate;

    fightengine::MovePtr Intro() const { return TagMove(intro); }
    fightengine::MovePtr Special() const { return TagMove(special); }
    fightengine::MovePtr Ultimate() const { return TagMove(ultimate); }

    // The same record with its description set to the move tag; none stays none.
    static fightengine::MovePtr TagMove(const fightengine::MovePtr& move);

    static std::shared_ptr<GameCharacterSignatureMoves> Decode(const engine::Json& data,
                                                               engine::AssetReader& reader);

    static const auto& InspectorAttributes() {
        using utility::Annotate, utility::WarningIfNullAttribute;
        static const auto attributes =
            std::tuple(Annotate(&GameCharacterSignatureMoves::intro,
                                WarningIfNullAttribute("The hero enters the fight without an intro.")),
                       Annotate(&GameCharacterSignatureMoves::special,
                                WarningIfNullAttribute("The hero has no special move.")),
                       Annotate(&GameCharacterSignatureMoves::ultimate,
                                WarningIfNullAttribute("The hero has no ultimate move.")));
        return attributes;
    }
};

}  // namespace core
