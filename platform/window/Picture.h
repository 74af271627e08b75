#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "utility/Result.h"

namespace window {

// Pixels in memory, top row first, 8 bits a channel: RGB (3 channels) or RGBA (4).
struct Picture {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<std::uint8_t> pixels;

    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 255;
        friend bool operator==(const Pixel&, const Pixel&) = default;
    };
    // Outside the picture reads as transparent black.
    Pixel At(int x, int y) const;
};

// A PNG file of the picture's channels (24-bit for RGB). Written to a temporary file and renamed,
// so a failed write never leaves half a picture under the name.
utility::Status SavePng(const Picture& picture, const std::filesystem::path& file);
// Any PNG, read as RGBA.
utility::Result<Picture> LoadPng(const std::filesystem::path& file);

}  // namespace window
