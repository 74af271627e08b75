#include "platform/engine/Application.h"

#include <cstdlib>
#include <fstream>
#include <random>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace engine {

const std::filesystem::path& Application::persistentDataPath() {
    return Engine::Current().application().dataPath;
}

SystemLanguage Application::systemLanguage() {
    return Engine::Current().application().systemLanguage;
}

NetworkReachability Application::internetReachability() {
    return Engine::Current().application().internetReachability;
}

const std::string& Application::deviceUniqueIdentifier() {
    ApplicationFacts& facts = Engine::Current().application();
    if (!facts.deviceUniqueIdentifier.empty()) return facts.deviceUniqueIdentifier;
    const auto file = facts.dataPath / "device-id";
    {
        std::ifstream in(file);
        std::string stored;
        if (in && std::getline(in, stored) && stored.size() == 32) {
            facts.deviceUniqueIdentifier = stored;
            return facts.deviceUniqueIdentifier;
        }
    }
    // 128 random bits as 32 hex digits, like a device identifier.
    std::random_device device;
    static constexpr char digits[] = "0123456789abcdef";
    std::string made;
    for (int i = 0; i < 32; ++i) made.push_back(digits[device() % 16]);
    std::error_code error;
    std::filesystem::create_directories(facts.dataPath, error);
    const auto temporary = facts.dataPath / "device-id.tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << made << '\n';
    }
    std::filesystem::rename(temporary, file, error);
    if (error) Log::Warning("The device identifier could not be stored: " + error.message());
    facts.deviceUniqueIdentifier = made;
    return facts.deviceUniqueIdentifier;
}

int Application::targetFrameRate() {
    return Engine::Current().application().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    Engine::Current().application().targetFrameRate = framesPerSecond;
}
int Application::vSyncCount() {
    return Engine::Current().application().vSyncCount;
}
void Application::SetVSyncCount(int count) {
    Engine::Current().application().vSyncCount = count;
}

void Application::OpenURL(const std::string& url) {
    ApplicationFacts& facts = Engine::Current().application();
    facts.openedUrls.push_back(url);
    if (facts.headless) Log::Info("OpenURL: " + url);
}

void Application::Quit() {
    Engine::Current().application().quitRequested = true;
}
bool Application::isHeadless() {
    return Engine::Current().application().headless;
}

std::filesystem::path Application::ResolveDataDirectory(const std::filesystem::path& fromFlag) {
    if (!fromFlag.empty()) return fromFlag;
    if (const char* dir = std::getenv("FENDREL_DATA_DIR"); dir && *dir) return dir;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "fendrel";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "fendrel";
    return std::filesystem::current_path() / "fendrel-data";
}

SystemLanguage Application::LanguageFromCode(const std::string& code) {
    const std::string lower = code.substr(0, 2);
    if (lower == "en") return SystemLanguage::English;
    if (lower == "es") return SystemLanguage::Spanish;
    if (lower == "fr") return SystemLanguage::French;
    if (lower == "de") return SystemLanguage::German;
    if (lower == "it") return SystemLanguage::Italian;
    if (lower == "pt") return SystemLanguage::Portuguese;
    if (lower.empty() || lower == "C" || code == "POSIX") return SystemLanguage::Unknown;
    return SystemLanguage::Other;
}

SystemLanguage Application::LanguageFromLocale(const std::string& locale) {
    return LanguageFromCode(locale);
}

SystemLanguage Application::LanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return LanguageFromLocale(value);
    return SystemLanguage::Unknown;
}

const char* SystemLanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Unknown:
            return "Unknown";
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::Spanish:
            return "Spanish";
        case SystemLanguage::French:
            return "French";
        case SystemLanguage::German:
            return "German";
        case SystemLanguage::Italian:
            return "Italian";
        case SystemLanguage::Portuguese:
            return "Portuguese";
        case SystemLanguage::Other:
            return "Other";
    }
    return "Unknown";
}

}  // namespace engine
