#pragma once

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/SettingsStore.h"
#include "utility/Result.h"

namespace app {

using SettingKind = engine::SettingsStore::ValueKind;
const char* SettingKindName(SettingKind kind);

// A setting the game reads: its key, the kind it reads it as, what it falls back to when the
// setting is missing (as --settings shows it) and what it changes. A key ending in '*' is a
// family: every key that starts with the rest.
struct GameSetting {
    std::string key;
    SettingKind kind = SettingKind::String;
    std::string defaultValue;
    std::string meaning;
    double minimum = std::numeric_limits<int>::min();  // numbers only
    double maximum = std::numeric_limits<int>::max();
    bool mayBeEmpty = true;  // text only
};

// Every setting the game reads, in the order --settings lists them.
const std::vector<GameSetting>& GameSettings();
// The entry of a key (a family's for a key of that family); nullptr for a key the game never reads.
const GameSetting* FindGameSetting(const std::string& key);

// "KEY=VALUE" typed by the setting's kind; a failure names the key and the kind it needs.
struct SettingAssignment {
    std::string key;
    engine::SettingsStore::Value value;
};
utility::Result<SettingAssignment> ParseSettingAssignment(const std::string& text);

// Stores every assignment in the store, after checking them all: a bad one stores none.
utility::Status ApplySettings(engine::SettingsStore& store, const std::vector<std::string>& assignments);

// The table --settings prints: key, kind, value (or "-" when not set) and default of every
// setting, then any stored key the game does not read. No store: nothing is set yet.
std::string ListSettings(const engine::SettingsStore* store);

}  // namespace app
