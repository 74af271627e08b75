/*
 * Forwards each call to the settings store of the current engine, so an engine must be current.
 * Reads return the store's answer directly, while a failed write, delete or save ends in the log
 * and the caller isn't told.
 */
#include "platform/engine/Settings.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SettingsStore.h"

namespace engine {

namespace {

// The game cannot act on a refused write (the value still lasts the session): it is logged.
void Report(const utility::Status& status) {
    // A status tests true on success, so only failures are logged.
    if (!status) Log::Error(status.Error());
}

}  // namespace

int Settings::GetInt(const std::string& key, int defaultValue) {
    return Engine::Current().Settings().GetInt(key, defaultValue);
}
float Settings::GetFloat(const std::string& key, float defaultValue) {
    return Engine::Current().Settings().GetFloat(key, defaultValue);
}
std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
    return Engine::Current().Settings().GetString(key, defaultValue);
}
void Settings::SetInt(const std::string& key, int value) {
    Report(Engine::Current().Settings().SetInt(key, value));
}
void Settings::SetFloat(const std::string& key, float value) {
    Report(Engine::Current().Settings().SetFloat(key, value));
}
void Settings::SetString(const std::string& key, const std::string& value) {
    Report(Engine::Current().Settings().SetString(key, value));
}
// True whatever type the key holds: after SetString("volume", "7"), HasKey("volume") is true, yet
// GetInt("volume", 3) gives 3.
bool Settings::HasKey(const std::string& key) {
    return Engine::Current().Settings().HasKey(key);
}
void Settings::DeleteKey(const std::string& key) {
    Report(Engine::Current().Settings().DeleteKey(key));
}
void Settings::DeleteAll() {
    Report(Engine::Current().Settings().DeleteAll());
}
// Not needed after each set, as writes are committed at once; this folds the write-ahead log into
// the file.
void Settings::Save() {
    Report(Engine::Current().Settings().Save());
}

}  // namespace engine
