/*
 * Answers questions about the device from the current engine's ApplicationFacts, and works out the
 * data directory and the language from the environment. The getters and setters go through
 * Engine::Current(), so an engine must exist before they are called; the directory, language and
 * identifier-file helpers need none, and Engine's constructor uses one of them to fill dataPath.
 * The device identifier is filled in lazily: read from disk on first request, or generated and
 * stored, then served from memory.
 */
#include "platform/engine/Application.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string_view>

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

namespace {

constexpr std::size_t DeviceIdentifierLength = 32;

// Plain range checks do not depend on the locale and accept negative char values, which
// std::isxdigit does not. Capitals pass too, though generated identifiers use lower case.
bool IsHexDigit(char character) {
    return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'f') ||
           (character >= 'A' && character <= 'F');
}

// 128 random bits as 32 hex digits, like a device identifier.
std::string MakeDeviceIdentifier() {
    std::random_device device;
    static constexpr char digits[] = "0123456789abcdef";
    std::string made;
    // Each draw gives one digit of 4 bits; 16 divides the generator's range evenly, so no digit is
    // favoured.
    for (std::size_t i = 0; i < DeviceIdentifierLength; ++i) made.push_back(digits[device() % 16]);
    return made;
}

// Moves the file to the first free "<file>.damaged", "<file>.damaged-2", ... so that no earlier
// copy is written over either.
utility::Result<std::filesystem::path> KeepAside(const std::filesystem::path& file) {
    constexpr int MaxCopies = 1000;
    for (int n = 1; n <= MaxCopies; ++n) {
        std::filesystem::path copy = file;
        copy += n == 1 ? ".damaged" : ".damaged-" + std::to_string(n);
        std::error_code code;
        // On POSIX systems rename replaces an existing target, so taken names are skipped first:
        // with ".damaged" present, n = 2 tries ".damaged-2". If existence cannot be determined,
        // the search ends in a failure.
        const bool taken = std::filesystem::exists(copy, code);
        if (code) return utility::Fail(code.message());
        if (taken) continue;
        std::filesystem::rename(file, copy, code);
        if (code) return utility::Fail(code.message());
        return copy;
    }
    return utility::Fail("every name for a copy up to .damaged-" + std::to_string(MaxCopies) + " is taken");
}

}  // namespace

utility::Result<std::string> Application::ReadDeviceIdentifierFile(const std::filesystem::path& file) {
    std::error_code code;
    // An error from the check itself does not count as a missing file; the open below decides
    // instead.
    if (!std::filesystem::exists(file, code) && !code)
        return utility::Fail("There is no device identifier in " + file.string() + ".");
    std::ifstream in(file, std::ios::binary);
    std::string bytes;
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in && !in.eof())
        return utility::Fail("The device identifier in " + file.string() + " cannot be read.");
    const bool digits = bytes.size() >= DeviceIdentifierLength &&
                        std::all_of(bytes.begin(), bytes.begin() + DeviceIdentifierLength, IsHexDigit);
    // The min keeps substr from throwing on a short file: 10 bytes give an empty rest, and digits
    // is already false. With 33 bytes one character is left, which must be the line feed.
    const std::string_view rest =
        std::string_view(bytes).substr(std::min(bytes.size(), DeviceIdentifierLength));
    if (!digits || !(rest.empty() || rest == "\n"))
        return utility::Fail("The device identifier in " + file.string() + " is damaged (" +
                             std::to_string(bytes.size()) +
                             " bytes that are not 32 hex digits and a line feed).");
    return bytes.substr(0, DeviceIdentifierLength);
}

const std::string& Application::deviceUniqueIdentifier() {
    ApplicationFacts& facts = Engine::Current().application();
    if (!facts.deviceUniqueIdentifier.empty()) return facts.deviceUniqueIdentifier;
    const std::filesystem::path file = facts.dataPath / DeviceIdentifierFileName;
    utility::Result<std::string> stored = ReadDeviceIdentifierFile(file);
    if (stored) {
        facts.deviceUniqueIdentifier = std::move(stored).Value();
        return facts.deviceUniqueIdentifier;
    }
    const std::string made = MakeDeviceIdentifier();
    // Set before any disk step, so every path below returns the same identifier for the rest of
    // this run, even when storing it fails.
    facts.deviceUniqueIdentifier = made;
    std::error_code error;
    // A failed check counts as "the file is there", so an identifier that merely cannot be reached
    // is not replaced. Only a file known to be missing skips this block.
    if (std::filesystem::exists(file, error) || error) {
        // The save this file unscrambles is unreachable without it: it must survive as it is.
        const utility::Result<std::filesystem::path> aside = KeepAside(file);
        if (!aside) {
            Log::Error(stored.Error() + " It cannot be kept aside (" + aside.Error() +
                       "), so it stays where it is and this run uses a new identifier that is not stored.");
            return facts.deviceUniqueIdentifier;
        }
        Log::Warning(stored.Error() + " It is kept at " + aside->string() +
                     " and a new identifier is made; a save scrambled with the old one decodes again once "
                     "that file is put back.");
    }
    std::filesystem::create_directories(facts.dataPath, error);
    const auto temporary = facts.dataPath / "device-id.tmp";
    {
        // The inner scope closes the stream, and so flushes it, before the rename gives the file
        // its final name.
        std::ofstream out(temporary, std::ios::trunc);
        out << made << '\n';
    }
    std::filesystem::rename(temporary, file, error);
    if (error) Log::Warning("The device identifier could not be stored: " + error.message());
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
    // Recorded in both modes; only the log line depends on headless.
    facts.openedUrls.push_back(url);
    if (facts.headless) Log::Info("OpenURL: " + url);
}

void Application::Quit() {
    Engine::Current().application().quitRequested = true;
}
bool Application::isHeadless() {
    return Engine::Current().application().headless;
}

// The first non-empty source wins, and a variable set to an empty string counts as unset. The flag
// and FENDREL_DATA_DIR are used as they stand, while the others get a subdirectory: HOME=/home/a
// gives /home/a/.local/share/fendrel. The working directory is the last resort.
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
    // Two characters are enough for a full locale name: "es_ES.UTF-8" becomes "es". "POSIX" would
    // be cut to "PO", so it is compared through the whole code below.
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

// The first non-empty variable decides, even when its language is Unknown: LC_ALL=C hides
// LANG=es_ES.UTF-8.
SystemLanguage Application::LanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return LanguageFromLocale(value);
    return SystemLanguage::Unknown;
}

}  // namespace engine
