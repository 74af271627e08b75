/*
 * Reads three optional moves from JSON and tags them when they are handed out, not when they are
 * decoded.
 */
#include "core/catalog/GameCharacterSignatureMoves.h"

#include <string>

#include "core/catalog/MoveTag.h"

namespace core {

namespace {

fightengine::MovePtr ReadMove(const engine::Json& data, std::string_view key) {
    const engine::Json* value = engine::detail::FindField(data, key);
    if (value == nullptr) return nullptr;
    try {
        return fightengine::MoveFromJson(*value);
    } catch (const engine::JsonDecodeError& error) {
        // The key goes in front of the inner message, so a fault in the special move starts with
        // "in 'special': " and shows which move failed.
        throw engine::JsonDecodeError("in '" + std::string(key) + "': " + error.what());
    }
}

}  // namespace

fightengine::MovePtr GameCharacterSignatureMoves::TagMove(const fightengine::MovePtr& move) {
    // Writes through the shared pointer, so other holders of this move see the tag too; a repeated
    // call sets the same text again.
    if (move) move->description = std::string(MoveDescriptionTag);
    return move;
}

std::shared_ptr<GameCharacterSignatureMoves> GameCharacterSignatureMoves::Decode(const engine::Json& data,
                                                                                 engine::AssetReader&) {
    auto moves = std::make_shared<GameCharacterSignatureMoves>();
    moves->intro = ReadMove(data, "intro");
    moves->special = ReadMove(data, "special");
    moves->ultimate = ReadMove(data, "ultimate");
    return moves;
}

}  // namespace core
