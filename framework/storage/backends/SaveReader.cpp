#include "framework/storage/backends/SaveReader.h"

#include <cstring>
#include <fstream>
#include <vector>

#include "core/model/PersistentData.h"
#include "framework/storage/StorageAdapter.h"
#include "framework/storage/backends/StandaloneEncryptedStorageAdapter.h"
#include "platform/engine/Json.h"
#include "platform/services/games/DurableFile.h"

namespace VorquelEntity {

namespace {

SaveReader::Result Failure(std::string error) {
    return {false, {}, std::move(error)};
}

}  // namespace

SaveReader::Result SaveReader::Read(const std::filesystem::path& dataDirectory, int indent) {
    const std::filesystem::path idFile = dataDirectory / "device-id";
    std::ifstream in(idFile);
    std::string identifier;
    if (!in || !std::getline(in, identifier) || identifier.empty())
        return Failure("There is no device identifier in " + idFile.string() +
                       ", so the save cannot be decoded.");
    return Read(dataDirectory, identifier, indent);
}

SaveReader::Result SaveReader::Read(const std::filesystem::path& dataDirectory,
                                    std::string_view deviceIdentifier, int indent) {
    const std::filesystem::path file = dataDirectory / StandaloneEncryptedStorageAdapter::DefaultFileName;
    services::DurableFile::ReadResult read = services::DurableFile::ReadAll(file);
    if (!read.exists) return Failure("There is no save in " + dataDirectory.string() + ".");
    if (!read.ok) return Failure("The save " + file.string() + " cannot be read: " + read.error);
    if (read.bytes.empty())
        return Failure("The save " + file.string() + " is empty (0 bytes): it holds no record.");

    StandaloneEncryptedStorageAdapter::ShiftBytes(read.bytes, -StandaloneEncryptedStorageAdapter::FileOffset);
    std::vector<std::byte> bytes(read.bytes.size());
    std::memcpy(bytes.data(), read.bytes.data(), bytes.size());
    StorageAdapter::Encrypter(bytes, deviceIdentifier);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const utility::Result<engine::Json> json = engine::ParseJson(text);
    if (!json)
        return Failure("The save " + file.string() + " does not decode: " + json.Error() +
                       " (a save scrambled with another device identifier is not JSON once unscrambled).");
    try {
        (void)core::PersistentData::FromJson(*json);
    } catch (const engine::JsonDecodeError& error) {
        return Failure("The save " + file.string() + " is not a player record: " + error.what());
    }
    return {true,
            indent < 0 ? engine::DumpCompact(*json)
                       : json->dump(indent, ' ', false, engine::Json::error_handler_t::replace),
            {}};
}

}  // namespace VorquelEntity
