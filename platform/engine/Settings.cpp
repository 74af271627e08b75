#include "platform/engine/Settings.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SettingsStore.h"

namespace engine {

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
    Engine::Current().Settings().SetInt(key, value);
}
void Settings::SetFloat(const std::string& key, float value) {
    Engine::Current().Settings().SetFloat(key, value);
}
void Settings::SetString(const std::string& key, const std::string& value) {
    Engine::Current().Settings().SetString(key, value);
}
bool Settings::HasKey(const std::string& key) {
    return Engine::Current().Settings().HasKey(key);
}
void Settings::DeleteKey(const std::string& key) {
    Engine::Current().Settings().DeleteKey(key);
}
void Settings::DeleteAll() {
    Engine::Current().Settings().DeleteAll();
}
void Settings::Save() {
    Engine::Current().Settings().Save();
}

}  // namespace engine
