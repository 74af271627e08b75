/*
 * Turns what a LAN peer sends into numbers and decides whether this game knows them, and settles
 * the port both sides use. Parsing checks only the form of a text; the caller must still pass each
 * number to KnownCharacter or KnownStage before using it.
 */
#include "core/lan/LanIdentifiers.h"

#include <algorithm>
#include <charconv>

#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/StageManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SettingsStore.h"

namespace core {

namespace {

// The result is a view into the caller's characters, and a text of blanks alone gives an empty
// view.
std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<std::int32_t> ParseWhole(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must reach the end of the text: "12x" stops at the x and is refused, as is
    // 2147483648, which does not fit. A minus sign is accepted, a plus sign is not.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

bool LanIdentifierChecks::KnownCharacter(GameManager* hub, std::int32_t identifier) const {
    // A check that was set replaces the catalogue entirely, and the hub is not even looked at.
    if (isKnownCharacter) return isKnownCharacter(identifier);
    core::CharacterManager* catalogue = hub != nullptr ? hub->CharacterManager() : nullptr;
    // Without a hub or a catalogue no hero counts as known, so the peer's pick is refused.
    if (catalogue == nullptr) return false;
    const std::vector<std::int32_t> identifiers = catalogue->GetAllIdentifiers();
    return std::find(identifiers.begin(), identifiers.end(), identifier) != identifiers.end();
}

bool LanIdentifierChecks::KnownStage(GameManager* hub, std::int32_t identifier) const {
    if (isKnownStage) return isKnownStage(identifier);
    core::StageManager* catalogue = hub != nullptr ? hub->StageManager() : nullptr;
    if (catalogue == nullptr) return false;
    const std::vector<std::int32_t> identifiers = catalogue->StageIdentifiers();
    return std::find(identifiers.begin(), identifiers.end(), identifier) != identifiers.end();
}

std::uint16_t LanGamePort(int fallback) {
    int port = fallback;
    if (engine::Engine* current = engine::Engine::TryCurrent())
        if (current->Settings().HasKey(LanGamePortKey)) port = current->Settings().GetInt(LanGamePortKey);
    // Clamped before the cast, which would otherwise wrap: 70000 gives 65535 here instead of 4464,
    // and -1 gives 0.
    return static_cast<std::uint16_t>(std::clamp(port, 0, 65535));
}

std::optional<std::pair<std::int32_t, std::int32_t>> ParseHeroAndStage(std::string_view text) {
    const std::size_t separator = text.find(';');
    if (separator == std::string_view::npos || text.find(';', separator + 1) != std::string_view::npos)
        return std::nullopt;
    const std::optional<std::int32_t> hero = ParseWhole(text.substr(0, separator));
    // For "12;" the separator is the last character, so this part is empty and ParseWhole returns
    // none.
    const std::optional<std::int32_t> stage = ParseWhole(text.substr(separator + 1));
    if (!hero || !stage) return std::nullopt;
    return std::pair{*hero, *stage};
}

}  // namespace core
