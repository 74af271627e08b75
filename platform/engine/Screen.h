#pragma once

#include <filesystem>

#include "utility/Result.h"

namespace engine {

enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

// What can read the whole screen: the window's last frame, or a frame drawn for the purpose when
// there is no window. Installed by the front end as an engine service; none in a bare engine.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // The screen as it stands now, as a 24-bit PNG file.
    virtual utility::Status SavePng(const std::filesystem::path& file) = 0;
};

// The screen's size in pixels: the window's, or the reference resolution without one. The
// orientation follows the shape: wider than tall is landscape.
class Screen {
public:
    static constexpr int ReferenceWidth = 1920;
    static constexpr int ReferenceHeight = 1080;

    static int width();
    static int height();
    static ScreenOrientation orientation();
    // The window sets its size when it opens and whenever it changes.
    static void SetSize(int widthPixels, int heightPixels);
    // The capture of the current engine; nullptr when none is installed.
    static ScreenCapture* Capture();
    // The user's pictures folder: $XDG_PICTURES_DIR, else the one named in the XDG user-dirs file
    // ($XDG_CONFIG_HOME/user-dirs.dirs, else ~/.config/user-dirs.dirs); empty when neither names
    // one.
    static std::filesystem::path picturesDirectory();
};

}  // namespace engine
