#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace core {

class GameManager;

// What a LAN peer may name: heroes and stages of this game's catalogues. The checks default to the
// hub's catalogues; tests put their own.
struct LanIdentifierChecks {
    std::function<bool(std::int32_t)> isKnownCharacter;
    std::function<bool(std::int32_t)> isKnownStage;

    bool KnownCharacter(GameManager* hub, std::int32_t identifier) const;
    bool KnownStage(GameManager* hub, std::int32_t identifier) const;
};

// The port the game's host serves and its client connects to: the stored setting when there is one.
constexpr const char* LanGamePortKey = "GameHost.Port";
constexpr int DefaultLanGamePort = 4567;
std::uint16_t LanGamePort(int fallback);

// "12;4" as exactly two decimal integers (blanks around each allowed); none for anything else:
// "12", "12;4;1", "x;4", "3;x", "", "12;" or a number out of range.
std::optional<std::pair<std::int32_t, std::int32_t>> ParseHeroAndStage(std::string_view text);

}  // namespace core
