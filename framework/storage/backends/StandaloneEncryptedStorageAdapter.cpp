/*
 * Stores the scrambled record in one local file, shifting each byte on the way out and back on the
 * way in. Before it writes, a save makes sure that what the file already holds either decodes or
 * has been put aside; if neither can be had, the save fails and the file stays as it is.
 * fileVerified remembers that this is settled, so later saves skip the check. A load alone does
 * not set it, so the first save after a good load still reads and tests the file.
 */
#include "framework/storage/backends/StandaloneEncryptedStorageAdapter.h"

#include "framework/storage/backends/ByteCopies.h"
#include "framework/storage/backends/UnreadableData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/services/games/DurableFile.h"
#include "utility/Exceptions.h"

namespace VorquelEntity {

namespace {

constexpr const char* NoOwnGUI = "Operation is not valid due to the current state of the object.";

}  // namespace

std::filesystem::path StandaloneEncryptedStorageAdapter::FilePath() const {
    return engine::Application::persistentDataPath() / fileName;
}

void StandaloneEncryptedStorageAdapter::ShiftBytes(std::span<std::uint8_t> bytes, int offset) {
    // The mask turns -1 into 255, and adding 255 modulo 256 takes 1 off: 5 + 255 = 260, which the
    // cast cuts to 4, while 0 wraps round to 255.
    const auto shift = static_cast<std::uint8_t>(offset & 0xFF);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(byte + shift);
}

utility::Status StandaloneEncryptedStorageAdapter::ProtectUnreadable(
    const std::vector<std::uint8_t>& fileBytes) {
    // The shift is taken off a copy, because KeepCopy below needs the bytes exactly as they are on
    // disk. An empty file counts as decoding, so nothing is kept for it.
    std::vector<std::uint8_t> scrambled = fileBytes;
    ShiftBytes(scrambled, -FileOffset);
    if (UnreadableData::Decodes(CopyAsBytes(scrambled), DataType())) return {};
    auto copy = UnreadableData::KeepCopy(FilePath(), fileBytes);
    if (!copy) return std::move(copy).TakeFailure();
    engine::Log::Warning(TypeName() + ": the stored data in " + FilePath().string() +
                         " does not decode; a copy is kept at " + copy->string() + ".");
    return {};
}

void StandaloneEncryptedStorageAdapter::LoadData() {
    auto read = services::DurableFile::ReadAll(FilePath());
    if (!read) return NotifyLoadFail(read.Error());
    // Only a missing file is reported as empty. A file of 0 bytes goes on to NotifyLoadSuccess
    // with no bytes in it.
    if (!*read) return NotifyLoadEmpty();
    std::vector<std::uint8_t>& scrambled = **read;
    ShiftBytes(scrambled, -FileOffset);
    NotifyLoadSuccess(CopyAsBytes(scrambled));
}

utility::Result<std::filesystem::path> StandaloneEncryptedStorageAdapter::KeepUndecodableAside(
    std::span<const std::byte> storedBytes) {
    std::vector<std::uint8_t> fileBytes = CopyAsUint8(storedBytes);
    // Putting the shift back makes the copy match the file byte for byte, so a later run that
    // meets the same file in ProtectUnreadable finds this copy and reuses it.
    ShiftBytes(fileBytes, FileOffset);
    auto copy = UnreadableData::KeepCopyLogged(TypeName(), "the stored data in " + FilePath().string(), "",
                                               FilePath(), fileBytes);
    // The bytes are safe in the copy: a save may now replace the file.
    if (copy) fileVerified = true;
    return copy;
}

void StandaloneEncryptedStorageAdapter::SaveData(std::vector<std::byte> data) {
    const std::filesystem::path file = FilePath();
    if (!fileVerified) {
        const auto existing = services::DurableFile::ReadAll(file);
        // A missing file matches neither this branch nor the next and goes straight to the write.
        if (existing && *existing)
            if (const utility::Status kept = ProtectUnreadable(**existing); !kept)
                return NotifySaveFail("The stored data does not decode and could not be kept aside: " +
                                      kept.Error());
        if (!existing) {
            // Bytes we cannot even read are moved aside unread rather than written over.
            const auto moved = UnreadableData::MoveAside(file);
            if (!moved)
                return NotifySaveFail("The stored data cannot be read (" + existing.Error() +
                                      ") and could not be moved aside: " + moved.Error());
            engine::Log::Warning(TypeName() + ": the stored data in " + file.string() + " cannot be read (" +
                                 existing.Error() + "); it is kept at " + moved->string() + ".");
        }
    }
    if (const utility::Status written = WriteRecordFile(file, data); !written)
        return NotifySaveFail(written.Error());
    // Set only after the write has succeeded, so a first save that fails leaves the check in force
    // for the next one.
    fileVerified = true;
    NotifySaveSuccess();
}

utility::Status StandaloneEncryptedStorageAdapter::WriteRecordFile(const std::filesystem::path& file,
                                                                   std::span<const std::byte> scrambled) {
    std::vector<std::uint8_t> bytes = CopyAsUint8(scrambled);
    ShiftBytes(bytes, FileOffset);
    return services::DurableFile::WriteAtomically(file, bytes);
}

void StandaloneEncryptedStorageAdapter::LoadDataWithOwnGUI() {
    NotifyLoadFail(NoOwnGUI);  // so the adapter is not left loading forever
    throw utility::InvalidOperationException(NoOwnGUI);
}

void StandaloneEncryptedStorageAdapter::SaveDataWithOwnGUI(std::vector<std::byte>) {
    NotifySaveFail(NoOwnGUI);
    throw utility::InvalidOperationException(NoOwnGUI);
}

}  // namespace VorquelEntity
