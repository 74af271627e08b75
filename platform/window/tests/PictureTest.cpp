/*
 * Saves and loads small pictures as PNG files in temporary directories, checking the file's bytes,
 * the pixels read back, and that bad input is refused.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/window/Picture.h"
#include "testsupport/TestEngine.h"

namespace window {
namespace {

TEST(Picture, ARgbPictureRoundTripsThroughA24BitPng) {
    testsupport::TempDirectory directory;
    Picture picture;
    picture.width = 3;
    picture.height = 2;
    picture.channels = 3;
    // One row after the other, three bytes a pixel: (1, 0) is bytes 3 to 5, and (2, 1) starts at
    // (1 * 3 + 2) * 3 = 15.
    picture.pixels = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    const auto file = directory.path() / "shot.png";
    ASSERT_TRUE(SavePng(picture, file));
    // Colour type 2 (RGB, no alpha) at 8 bits: byte 24 is the depth, 25 the colour type.
    const auto bytes = testsupport::FileBytes(file);
    // The size is checked first because the two reads below index the bytes directly.
    ASSERT_TRUE(bytes && bytes->size() > 26);
    EXPECT_EQ((*bytes)[24], 8);
    EXPECT_EQ((*bytes)[25], 2);
    const utility::Result<Picture> read = LoadPng(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 3);
    EXPECT_EQ(read->height, 2);
    // Three channels carry no alpha, so it reads back as 255.
    EXPECT_EQ(read->At(1, 0), (Picture::Pixel{0, 255, 0, 255}));
    EXPECT_EQ(read->At(2, 1), (Picture::Pixel{70, 80, 90, 255}));
    // No partly written file may be left beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(directory.path() / "shot.png.part"));
}

TEST(Picture, AFileThatIsNotAPngIsAFailedLoad) {
    testsupport::TempDirectory directory;
    const auto file = directory.path() / "broken.png";
    std::ofstream(file) << "not a picture";
    const utility::Result<Picture> read = LoadPng(file);
    ASSERT_FALSE(read);
    EXPECT_NE(read.Error().find("broken.png"), std::string::npos);
}

TEST(Picture, AMalformedPictureIsNotSaved) {
    testsupport::TempDirectory directory;
    Picture picture;
    picture.width = 2;
    picture.height = 2;
    picture.channels = 3;
    // 2 x 2 pixels of 3 channels need 12 bytes; with 5 the save must fail and leave no file.
    picture.pixels.resize(5);
    EXPECT_FALSE(SavePng(picture, directory.path() / "bad.png"));
    EXPECT_FALSE(std::filesystem::exists(directory.path() / "bad.png"));
}

}  // namespace
}  // namespace window
