/*
 * Checks that a save can be read back as JSON text straight from the data directory, and that
 * several kinds of bad input each give a message of their own. Good input comes from saving a
 * record through the local adapter; bad input is written by hand into the same EncryptedData file.
 * Reading also needs the device identifier, either passed in or taken from the device-id file
 * beside the save.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/model/PersistentData.h"
#include "framework/storage/StorageAdapter.h"
#include "framework/storage/backends/SaveReader.h"
#include "framework/storage/backends/StandaloneEncryptedStorageAdapter.h"
#include "platform/engine/Application.h"
#include "platform/engine/Json.h"
#include "platform/services/games/DurableFile.h"
#include "testsupport/LogCapture.h"
#include "testsupport/TestEngine.h"

namespace VorquelEntity {
namespace {

class BackendSaveReader : public ::testing::Test {
protected:
    // Saves a record the way the game does, in this test's data directory.
    void SaveRecord() {
        record.gems = 4321;
        record.UnlockCharacter(7, 2);
        StandaloneEncryptedStorageAdapter& adapter = engine.Spawn<StandaloneEncryptedStorageAdapter>();
        adapter.Save(record);
        // A failing ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(std::filesystem::exists(engine.DataDirectory() / "EncryptedData"));
        ASSERT_TRUE(std::filesystem::exists(engine.DataDirectory() / "device-id"));
    }
    bool ErrorMentions(const utility::Result<std::string>& result, const std::string& text) {
        return !result.Ok() && result.Error().find(text) != std::string::npos;
    }

    testsupport::TestEngine engine;
    testsupport::LogCapture log{true};
    core::PersistentData record{utility::DateTime(2024, 3, 1, utility::DateTimeKind::Utc)};
};

TEST_F(BackendSaveReader, PrintsTheRecordTheLocalAdapterSaved) {
    SaveRecord();
    const utility::Result<std::string> result = SaveReader::Read(engine.DataDirectory());
    ASSERT_TRUE(result.Ok()) << result.Error();
    EXPECT_EQ(*result, engine::DumpCompact(record.ToJson()));

    const utility::Result<std::string> indented = SaveReader::Read(engine.DataDirectory(), 2);
    ASSERT_TRUE(indented.Ok());
    EXPECT_NE(indented->find('\n'), std::string::npos);
    EXPECT_EQ(engine::ParseJson(*indented).Value(), engine::ParseJson(*result).Value());
}

TEST_F(BackendSaveReader, SaysClearlyWhyThereIsNothingToPrint) {
    // The steps build on each other: no file, an empty file, a good save with the wrong
    // identifier, then the good save with a cut and finally a missing device-id. Passing an
    // identifier keeps the first errors about the save itself.
    EXPECT_TRUE(ErrorMentions(SaveReader::Read(engine.DataDirectory(), "any"), "There is no save in"));

    ASSERT_TRUE(services::DurableFile::WriteAtomically(engine.DataDirectory() / "EncryptedData", {}));
    EXPECT_TRUE(ErrorMentions(SaveReader::Read(engine.DataDirectory(), "any"), "holds no record"));

    SaveRecord();
    EXPECT_TRUE(ErrorMentions(SaveReader::Read(engine.DataDirectory(), "another-device"), "does not decode"));
    {
        // The block closes the stream, so the short text is written out before the read.
        std::ofstream cut(engine.DataDirectory() / "device-id", std::ios::trunc);
        cut << "0123";
    }
    EXPECT_TRUE(ErrorMentions(SaveReader::Read(engine.DataDirectory()), "is damaged"));
    std::filesystem::remove(engine.DataDirectory() / "device-id");
    EXPECT_TRUE(ErrorMentions(SaveReader::Read(engine.DataDirectory()), "no device identifier"));
}

TEST_F(BackendSaveReader, RefusesADeeplyNestedSaveWithAMessage) {
    // The brackets sit inside two objects, so the text nests 100002 deep against a limit of 64.
    const std::string text =
        R"({"currentChapterTeam":{"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}}";
    std::vector<std::byte> bytes(text.size());
    std::memcpy(bytes.data(), text.data(), text.size());
    StorageAdapter::Encrypter(bytes);
    std::vector<std::uint8_t> file;
    // The local file holds each encrypted byte raised by one, wrapping at the top: 65 is stored as
    // 66 and 255 as 0.
    for (std::byte b : bytes) file.push_back(static_cast<std::uint8_t>(static_cast<std::uint8_t>(b) + 1));
    ASSERT_TRUE(services::DurableFile::WriteAtomically(engine.DataDirectory() / "EncryptedData", file));
    const utility::Result<std::string> result =
        SaveReader::Read(engine.DataDirectory(), engine::Application::deviceUniqueIdentifier());
    EXPECT_TRUE(ErrorMentions(result, "nest deeper than 64 levels"))
        << (result.Ok() ? *result : result.Error());
}

TEST_F(BackendSaveReader, RefusesJsonThatIsNotAPlayerRecord) {
    // Valid JSON with a text where the record has a number, so decoding and parsing succeed and it
    // is the record check that refuses it.
    std::vector<std::byte> bytes = StorageAdapter::SerializeData(engine::Json{{"gems", "many"}});
    std::vector<std::uint8_t> file;
    for (std::byte b : bytes) file.push_back(static_cast<std::uint8_t>(static_cast<std::uint8_t>(b) + 1));
    ASSERT_TRUE(services::DurableFile::WriteAtomically(engine.DataDirectory() / "EncryptedData", file));
    const utility::Result<std::string> result =
        SaveReader::Read(engine.DataDirectory(), engine::Application::deviceUniqueIdentifier());
    EXPECT_TRUE(ErrorMentions(result, "is not a player record")) << (result.Ok() ? *result : result.Error());
}

}  // namespace
}  // namespace VorquelEntity
