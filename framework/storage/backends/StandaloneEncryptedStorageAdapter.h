#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "framework/storage/StorageAdapter.h"
#include "utility/Result.h"

namespace VorquelEntity {

// The local save: one file, "EncryptedData" in the persistent data directory, holding the record
// bytes each shifted by FileOffset. Answers inside the call, so the result events are raised
// before Load or Save returns.
//
// The file is replaced atomically, so a kill or a full disk leaves the old record or the new one.
// Bytes that are there but do not decode are never written over: a copy is kept aside first
// ("EncryptedData.unreadable") and the log says where.
class StandaloneEncryptedStorageAdapter : public StorageAdapter {
public:
    // Files written with one offset read only with the same one: never change it.
    static constexpr std::uint8_t FileOffset = 1;
    static constexpr const char* DefaultFileName = "EncryptedData";

    std::string fileName = DefaultFileName;

    bool HasOwnGUI() const override { return false; }
    bool IsInitialized() const override { return isInitialized; }
    float Timeout() const override { return 5.0f; }
    void Initialize() override { isInitialized = true; }

    std::filesystem::path FilePath() const;

    // Adds `offset` to every byte, modulo 256 (a negative offset takes it back off).
    static void ShiftBytes(std::span<std::uint8_t> bytes, int offset);
    // Writes scrambled record bytes to `file` in this save's form (each byte shifted by
    // FileOffset), replacing it atomically; the system's words when that fails.
    static utility::Status WriteRecordFile(const std::filesystem::path& file,
                                           std::span<const std::byte> scrambled);

protected:
    void LoadData() override;
    void SaveData(std::vector<std::byte> data) override;
    // The local file has no screen of its own: both end their request with a failure and throw.
    void LoadDataWithOwnGUI() override;
    void SaveDataWithOwnGUI(std::vector<std::byte> data) override;
    // Keeps the file's bytes as they are on disk ("EncryptedData.unreadable").
    utility::Result<std::filesystem::path> KeepUndecodableAside(
        std::span<const std::byte> storedBytes) override;

private:
    // Keeps undecodable bytes of the file aside; a failure when they could not be kept (then
    // nothing may be written over them).
    utility::Status ProtectUnreadable(const std::vector<std::uint8_t>& fileBytes);

    bool isInitialized = false;
    // The file holds what this run read as a record or wrote, so a save may replace it unchecked.
    bool fileVerified = false;
};

}  // namespace VorquelEntity
