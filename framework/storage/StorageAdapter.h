#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/storage/IStorageAdapter.h"
#include "framework/storage/IStorageData.h"
#include "framework/storage/StorageAdapterRequestResult.h"
#include "framework/storage/StorageDataType.h"
#include "framework/storage/StoredRecord.h"
#include "platform/engine/Component.h"
#include "platform/engine/Json.h"
#include "platform/engine/Routine.h"
#include "utility/Event.h"
#include "utility/Exceptions.h"
#include "utility/Result.h"

namespace VorquelEntity {

// Stored bytes that are not a record of the requested type (scrambled on another device, damaged,
// not JSON, a field of the wrong type).
class StorageDecodeError : public utility::Exception {
public:
    using utility::Exception::Exception;
    const char* TypeName() const noexcept override { return "StorageDecodeError"; }
};

// The base of every storage back end. It owns the request protocol: at most one load and one save
// at a time, one pending save that is turned into bytes only when it starts (a later request
// replaces it, and only its result is raised), a load that waits behind the saves, a save refused
// during a load, and a time-out on game time per request, after which a late answer is dropped.
// It also owns the byte pipeline (record -> compact JSON -> UTF-8 -> device-bound scramble).
//
// A back end only moves bytes: it implements the abstract members and reports each outcome once
// through the Notify... operations, inside the LoadData/SaveData call or at any later time on the
// main thread. Main thread only.
class StorageAdapter : public engine::Component, public IStorageAdapter {
public:
    // The payload of a load whose bytes do not decode.
    static constexpr const char* UndecodableDataMessage = "Stored data could not be decoded.";
    static constexpr std::size_t KeyStreamLength = 128;

    // --- What each back end supplies ---------------------------------------------------------
    bool HasOwnGUI() const override = 0;
    virtual bool IsInitialized() const = 0;
    // Seconds of game time a request may take before it fails with a time-out.
    virtual float Timeout() const = 0;
    void Initialize() override = 0;

    // --- Requests (IStorageAdapter) ----------------------------------------------------------
    using IStorageAdapter::Load;
    using IStorageAdapter::LoadWithOwnGUI;
    using IStorageAdapter::Save;
    using IStorageAdapter::SaveWithOwnGUI;
    void LoadOfType(const StorageDataType& dataType) final;
    void SaveRecord(StorageRecordRef gameData) final;
    void LoadOfTypeWithOwnGUI(const StorageDataType& dataType) final;
    void SaveRecordWithOwnGUI(StorageRecordRef gameData) final;

    // --- Fine-grained results (OnLoad and OnSave are the interface's) --------------------------
    utility::Event<> OnLoadEmpty;
    utility::Event<const std::string&> OnLoadFail;
    utility::Event<const IStorageData*> OnLoadSuccess;  // nullptr when the stored data had 0 bytes
    utility::Event<const std::string&> OnSaveFail;
    utility::Event<> OnSaveSuccess;

    // --- State, for the storage manager, tools and tests --------------------------------------
    // The record type of the latest load request or of the latest save that started.
    const StorageDataType* DataType() const { return dataType; }
    bool HasPendingSave() const { return pendingSaveData.has_value(); }
    bool IsSavingInProgress() const { return isSavingInProgress; }
    bool IsLoadingInProgress() const { return isLoadingInProgress; }
    bool IsLoadWaiting() const { return isLoadWaiting; }
    std::int32_t LoadRequestCounter() const { return loadRequestCounter; }
    std::int32_t SaveRequestCounter() const { return saveRequestCounter; }

    // The run-time type with its namespace, dotted as the log texts write it
    // ("VorquelEntity.StandaloneEncryptedStorageAdapter").
    const std::string& TypeName() const;

    // --- Byte pipeline -----------------------------------------------------------------------
    template <StorableRecord T>
    static std::vector<std::byte> SerializeData(const T& data) {
        return SerializeData(engine::Json(data.ToJson()));
    }
    // Compact JSON, UTF-8 without a byte-order mark, scrambled for this device.
    static std::vector<std::byte> SerializeData(const engine::Json& data);
    // The steps backwards; throws StorageDecodeError when the bytes are not a record of the type.
    static std::unique_ptr<IStorageData> DeserializeData(std::vector<std::byte> binaryData,
                                                         const StorageDataType& dataType);
    template <StorableRecord T>
    static T DeserializeData(std::vector<std::byte> binaryData) {
        const auto record = DeserializeData(std::move(binaryData), StorageDataType::Of<T>());
        return *StoredRecord<T>::ValueOf(record.get());
    }
    // Scrambles or unscrambles in place (its own inverse) with the key stream of this device's
    // identifier, or of the one given.
    static void Encrypter(std::span<std::byte> data);
    static void Encrypter(std::span<std::byte> data, std::string_view deviceUniqueIdentifier);
    // The seed of a device's key stream: the 32-bit FNV-1a hash of the identifier's UTF-8 bytes.
    static std::uint32_t DeviceSeed(std::string_view deviceUniqueIdentifier);
    // The key stream of a seed: 128 draws of utility::Random(seed).Next(256).
    static std::array<std::byte, KeyStreamLength> KeyStream(std::uint32_t seed);

protected:
    StorageAdapter() = default;

    // --- Back-end work -----------------------------------------------------------------------
    virtual void LoadData() = 0;
    virtual void LoadDataWithOwnGUI() = 0;
    // The scrambled bytes to store; the back end may change them in place and keep them.
    virtual void SaveData(std::vector<std::byte> data) = 0;
    virtual void SaveDataWithOwnGUI(std::vector<std::byte> data) = 0;
    // Keeps a copy of stored bytes that do not decode (as NotifyLoadSuccess was handed them)
    // where no later save can replace them, and says where, or why that failed. Without a copy
    // the failed load counts as one that may pass, so that the game does not write over them.
    // This base keeps none.
    virtual utility::Result<std::filesystem::path> KeepUndecodableAside(
        std::span<const std::byte> storedBytes);

    // --- Reports (answers to a request that is no longer running are dropped) ------------------
    // The stored bytes, possibly none; they are decoded as DataType(). Bytes that do not decode
    // end the load as a failure: a Lasting one when KeepUndecodableAside kept a copy of them.
    void NotifyLoadSuccess(std::vector<std::byte> binaryData);
    void NotifyLoadEmpty();
    // A failure that may pass (the store did not answer, could not be read, refused).
    void NotifyLoadFail(const std::string& failMessage);
    void NotifyLoadFail(const std::string& failMessage, StorageFailureKind kind);
    void NotifySaveSuccess();
    void NotifySaveFail(const std::string& failMessage);
    void NotifySaveResult(StorageAdapterRequestResult result, const std::string& message);

    // --- Request starters --------------------------------------------------------------------
    void StartLoadingData();
    void StartLoadingDataWithOwnGUI();
    void StartSavingData(std::vector<std::byte> data);
    void StartSavingDataWithOwnGUI(std::vector<std::byte> data);
    void SaveSerializedObject(StorageRecordRef game, const StorageDataType& type);
    void SaveSerializedObjectWithOwnGUI(StorageRecordRef game, const StorageDataType& type);
    engine::Routine StartLoadingTimeout(std::int32_t requestIdentifier);
    engine::Routine StartSavingTimeout(std::int32_t requestIdentifier);

private:
    void RequestLoad(const StorageDataType& type, bool withOwnGUI);
    void RequestSave(StorageRecordRef game, const StorageDataType& type, bool withOwnGUI);
    void StartSave(std::vector<std::byte> data, bool withOwnGUI);
    void StartLoad(bool withOwnGUI);

    const StorageDataType* dataType = nullptr;
    std::optional<StorageRecordRef> pendingSaveData;
    bool isSavingInProgress = false;
    bool isLoadingInProgress = false;
    bool isLoadWaiting = false;
    std::int32_t loadRequestCounter = 0;
    std::int32_t saveRequestCounter = 0;
    mutable std::string typeName;  // filled on first use
};

}  // namespace VorquelEntity
