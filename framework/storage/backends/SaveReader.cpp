/*
 * Decodes the local save by undoing its two layers in the reverse order of writing: first the byte
 * shift, then the scrambling with the device identifier. The result must parse as JSON and convert
 * to a player record before any text is returned. The shorter overload fetches the identifier from
 * the data directory and hands over to the other one. A step that fails ends the read with a
 * message of its own.
 */
#include "framework/storage/backends/SaveReader.h"

#include <vector>

#include "core/model/PersistentData.h"
#include "framework/storage/StorageAdapter.h"
#include "framework/storage/backends/ByteCopies.h"
#include "framework/storage/backends/StandaloneEncryptedStorageAdapter.h"
#include "platform/engine/Application.h"
#include "platform/engine/Json.h"
#include "platform/services/games/DurableFile.h"

namespace VorquelEntity {

utility::Result<std::string> SaveReader::Read(const std::filesystem::path& dataDirectory, int indent) {
    const utility::Result<std::string> identifier = engine::Application::ReadDeviceIdentifierFile(
        dataDirectory / engine::Application::DeviceIdentifierFileName);
    if (!identifier) return utility::Fail(identifier.Error() + " The save cannot be decoded without it.");
    return Read(dataDirectory, *identifier, indent);
}

utility::Result<std::string> SaveReader::Read(const std::filesystem::path& dataDirectory,
                                              std::string_view deviceIdentifier, int indent) {
    const std::filesystem::path file = dataDirectory / StandaloneEncryptedStorageAdapter::DefaultFileName;
    utility::Result<std::optional<services::DurableFile::Bytes>> read = services::DurableFile::ReadAll(file);
    if (!read) return utility::Fail("The save " + file.string() + " cannot be read: " + read.Error());
    // The outer result tells of a failed read and the inner optional of a missing file; a file of
    // 0 bytes passes both tests and is caught below.
    if (!*read) return utility::Fail("There is no save in " + dataDirectory.string() + ".");
    services::DurableFile::Bytes& stored = **read;
    if (stored.empty())
        return utility::Fail("The save " + file.string() + " is empty (0 bytes): it holds no record.");

    StandaloneEncryptedStorageAdapter::ShiftBytes(stored, -StandaloneEncryptedStorageAdapter::FileOffset);
    std::vector<std::byte> bytes = CopyAsBytes(stored);
    StorageAdapter::Encrypter(bytes, deviceIdentifier);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const utility::Result<engine::Json> json = engine::ParseJson(text);
    if (!json)
        return utility::Fail(
            "The save " + file.string() + " does not decode: " + json.Error() +
            " (a save scrambled with another device identifier is not JSON once unscrambled).");
    // The conversion runs only for its checks and its result is dropped; the text returned comes
    // from the parsed JSON.
    try {
        (void)core::PersistentData::FromJson(*json);
    } catch (const engine::JsonDecodeError& error) {
        return utility::Fail("The save " + file.string() + " is not a player record: " + error.what());
    }
    if (indent < 0) return engine::DumpCompact(*json);
    // With the replace handler, invalid UTF-8 in a string becomes the replacement character
    // instead of making dump throw.
    return json->dump(indent, ' ', false, engine::Json::error_handler_t::replace);
}

}  // namespace VorquelEntity
