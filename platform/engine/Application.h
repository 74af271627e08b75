#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "utility/EnumName.h"
#include "utility/Result.h"

namespace engine {

enum class SystemLanguage { Unknown, English, Spanish, French, German, Italian, Portuguese, Other };
BOOST_DESCRIBE_ENUM(SystemLanguage, Unknown, English, Spanish, French, German, Italian, Portuguese, Other)

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

// What the game may ask of the device. Each fact is plain data, so tests set what they need.
struct ApplicationFacts {
    std::filesystem::path dataPath;  // resolved and created by the engine
    SystemLanguage systemLanguage = SystemLanguage::English;
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string deviceUniqueIdentifier;  // empty: read or made on first use (see Application)
    int targetFrameRate = 60;
    int vSyncCount = 0;
    bool headless = true;
    int screenWidth = 1920;  // the window's size, or the reference resolution without one
    int screenHeight = 1080;
    bool quitRequested = false;
    std::vector<std::string> openedUrls;  // headless runs record OpenURL here
};

// Static facade over the current engine's facts.
class Application {
public:
    static const std::filesystem::path& persistentDataPath();
    static SystemLanguage systemLanguage();
    static NetworkReachability internetReachability();
    // Generated once per installation and kept in the data directory ("device-id"). The save is
    // scrambled with it, so a file that does not hold an identifier as the game wrote it (cut,
    // emptied) is never written over: it is kept aside as "device-id.damaged" (then
    // "device-id.damaged-2" and on) before a new identifier is written, and the log says so.
    static const std::string& deviceUniqueIdentifier();
    static constexpr const char* DeviceIdentifierFileName = "device-id";
    // The identifier a device-id file holds: 32 hex digits, then a line feed (or nothing, when
    // only the line feed was lost). A failure says whether the file is missing or damaged.
    static utility::Result<std::string> ReadDeviceIdentifierFile(const std::filesystem::path& file);
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static int vSyncCount();
    static void SetVSyncCount(int count);
    static void OpenURL(const std::string& url);
    static void Quit();
    static bool isHeadless();

    // The data directory: the flag's value when given, else $FENDREL_DATA_DIR, else
    // $XDG_DATA_HOME/fendrel, else ~/.local/share/fendrel.
    static std::filesystem::path ResolveDataDirectory(const std::filesystem::path& fromFlag);
    // The language of a POSIX locale name ("es_ES.UTF-8" is Spanish); LC_ALL, LC_MESSAGES, LANG.
    static SystemLanguage LanguageFromLocale(const std::string& locale);
    static SystemLanguage LanguageFromEnvironment();
    static SystemLanguage LanguageFromCode(const std::string& code);
};

inline const char* SystemLanguageName(SystemLanguage language) {
    return utility::EnumName(language, "Unknown");
}

}  // namespace engine
