/*
 * Answers questions about the screen from the current engine's application facts, which SetSize
 * updates, and finds the user's pictures folder from the environment or the XDG user-dirs file.
 * Nothing is cached, so each call sees the latest values.
 */
#include "platform/engine/Screen.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/engine/Engine.h"

namespace engine {

int Screen::width() {
    return Engine::Current().application().screenWidth;
}

int Screen::height() {
    return Engine::Current().application().screenHeight;
}

ScreenOrientation Screen::orientation() {
    const ApplicationFacts& facts = Engine::Current().application();
    // A square screen, say 1000 by 1000, counts as landscape.
    return facts.screenWidth >= facts.screenHeight ? ScreenOrientation::LandscapeLeft
                                                   : ScreenOrientation::Portrait;
}

void Screen::SetSize(int widthPixels, int heightPixels) {
    ApplicationFacts& facts = Engine::Current().application();
    // Each side is checked on its own: SetSize(0, 720) keeps the width and changes the height.
    if (widthPixels > 0) facts.screenWidth = widthPixels;
    if (heightPixels > 0) facts.screenHeight = heightPixels;
}

ScreenCapture* Screen::Capture() {
    return Engine::Current().FindService<ScreenCapture>();
}

std::filesystem::path Screen::picturesDirectory() {
    if (const char* named = std::getenv("XDG_PICTURES_DIR"); named && *named) return named;
    const char* home = std::getenv("HOME");
    std::filesystem::path config;
    if (const char* configHome = std::getenv("XDG_CONFIG_HOME"); configHome && *configHome)
        config = configHome;
    else if (home && *home)
        config = std::filesystem::path(home) / ".config";
    else
        return {};
    // Lines of the form XDG_PICTURES_DIR="$HOME/Pictures".
    std::ifstream dirs(config / "user-dirs.dirs");
    std::string line;
    // The first line that begins with the key decides. A file that couldn't be opened yields no
    // lines, so the result is empty.
    while (std::getline(dirs, line)) {
        constexpr std::string_view Key = "XDG_PICTURES_DIR=";
        if (line.rfind(Key, 0) != 0) continue;
        std::string value = line.substr(Key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // With HOME as /home/user, $HOME/Pictures loses its first five characters and becomes
        // /home/user/Pictures.
        if (value.rfind("$HOME", 0) == 0) {
            if (!home || !*home) return {};
            value = std::string(home) + value.substr(5);
        }
        // Only absolute paths are accepted; a relative one would depend on the working directory.
        if (value.empty() || value.front() != '/') return {};
        return value;
    }
    return {};
}

}  // namespace engine
