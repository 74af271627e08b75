#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/resources/Asset.h"
#include "platform/fightengine/MoveInfo.h"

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
};

}  // namespace core
