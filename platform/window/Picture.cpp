/*
 * Reads single pixels from a picture in memory and moves whole pictures to and from PNG files
 * through libpng's simplified interface. Saving checks the picture's shape first and reports
 * failures as a status; loading always yields four channels.
 */
#include "platform/window/Picture.h"

#include <png.h>

#include <string>
#include <system_error>

namespace window {

// Rows are packed, so in an RGB picture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 3 = 27.
// Without an alpha channel the pixel reads as opaque.
Picture::Pixel Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::uint8_t* at = pixels.data() + (static_cast<size_t>(y) * width + x) * channels;
    return {at[0], at[1], at[2], channels == 4 ? at[3] : std::uint8_t{255}};
}

utility::Status SavePng(const Picture& picture, const std::filesystem::path& file) {
    // libpng is given only a pointer, so the buffer's length must match the dimensions exactly or
    // it would read past the end.
    if (picture.width <= 0 || picture.height <= 0 || (picture.channels != 3 && picture.channels != 4) ||
        picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height * picture.channels)
        return utility::Fail("the picture to save as " + file.string() + " is empty or malformed");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = picture.channels == 3 ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    // The temporary file lies beside the target, which keeps the rename within one directory.
    std::filesystem::path temporary = file;
    temporary += ".part";
    const int written =
        png_image_write_to_file(&image, temporary.c_str(), 0, picture.pixels.data(), 0, nullptr);
    if (!written) {
        const std::string reason = image.message;
        png_image_free(&image);
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return utility::Fail("cannot write " + file.string() + ": " + reason);
    }
    std::error_code code;
    std::filesystem::rename(temporary, file, code);
    if (code) {
        std::filesystem::remove(temporary, code);
        return utility::Fail("cannot write " + file.string() + ": " + code.message());
    }
    return {};
}

utility::Result<Picture> LoadPng(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        return utility::Fail("cannot read " + file.string() + ": " + image.message);
    // Choosing the format before the final read makes libpng convert whatever the file holds to
    // RGBA; the buffer size below is computed from it too.
    image.format = PNG_FORMAT_RGBA;
    Picture picture;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.channels = 4;
    picture.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
        const std::string reason = image.message;
        png_image_free(&image);
        return utility::Fail("cannot read " + file.string() + ": " + reason);
    }
    return picture;
}

}  // namespace window
