#include "framework/storage/StorageAdapter.h"

#include <cstring>
#include <typeinfo>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "utility/Random.h"
#include "utility/TypeName.h"

namespace VorquelEntity {

namespace {

std::int32_t NextCounter(std::int32_t counter) {
    // Wraps rather than overflowing after 2^31 requests; only equality with the latest matters.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 1u);
}

}  // namespace

const std::string& StorageAdapter::TypeName() const {
    if (typeName.empty()) typeName = utility::DottedTypeName(typeid(*this));
    return typeName;
}

// --- Requests -----------------------------------------------------------------------------------

void StorageAdapter::LoadOfType(const StorageDataType& type) {
    RequestLoad(type, false);
}

void StorageAdapter::LoadOfTypeWithOwnGUI(const StorageDataType& type) {
    RequestLoad(type, true);
}

void StorageAdapter::SaveRecord(StorageRecordRef gameData) {
    SaveSerializedObject(gameData, *gameData.type);
}

void StorageAdapter::SaveRecordWithOwnGUI(StorageRecordRef gameData) {
    SaveSerializedObjectWithOwnGUI(gameData, *gameData.type);
}

void StorageAdapter::RequestLoad(const StorageDataType& type, bool withOwnGUI) {
    // Even a request that is turned away decides how the running load's bytes are read.
    dataType = &type;
    if (isLoadingInProgress) {
        engine::Log::Info("Load. Already loading");
    } else if (!isSavingInProgress) {
        engine::Log::Info("New load");
        StartLoad(withOwnGUI);
    } else {
        engine::Log::Info("Load. Saving in progress");
        isLoadWaiting = true;  // started as a plain load when the saves end
    }
}

void StorageAdapter::SaveSerializedObject(StorageRecordRef game, const StorageDataType& type) {
    RequestSave(game, type, false);
}

void StorageAdapter::SaveSerializedObjectWithOwnGUI(StorageRecordRef game, const StorageDataType& type) {
    RequestSave(game, type, true);
}

void StorageAdapter::RequestSave(StorageRecordRef game, const StorageDataType& type, bool withOwnGUI) {
    if (isLoadingInProgress) {
        engine::Log::Info("Save. Loading in progress");
        OnSaveFail.Raise("Loading already in progress");
        return;
    }
    if (isSavingInProgress) {
        engine::Log::Info("Save. Already saving");
        pendingSaveData = game;
        return;
    }
    engine::Log::Info("Starting new save");
    // A pending save starts with the current type, so a load waiting behind it keeps its own; the
    // record itself is always written as what it is.
    dataType = &type;
    StartSave(SerializeData(game.Encode()), withOwnGUI);
}

// --- Request starters -----------------------------------------------------------------------------

void StorageAdapter::StartLoadingData() {
    StartLoad(false);
}

void StorageAdapter::StartLoadingDataWithOwnGUI() {
    StartLoad(true);
}

void StorageAdapter::StartLoad(bool withOwnGUI) {
    isLoadingInProgress = true;
    if (withOwnGUI) {
        LoadDataWithOwnGUI();
    } else {
        LoadData();
    }
    // After the back end: an answer inside the call has already ended the request, so its
    // time-out finds nothing to do.
    loadRequestCounter = NextCounter(loadRequestCounter);
    StartCoroutine(StartLoadingTimeout(loadRequestCounter));
}

void StorageAdapter::StartSavingData(std::vector<std::byte> data) {
    StartSave(std::move(data), false);
}

void StorageAdapter::StartSavingDataWithOwnGUI(std::vector<std::byte> data) {
    StartSave(std::move(data), true);
}

void StorageAdapter::StartSave(std::vector<std::byte> data, bool withOwnGUI) {
    isSavingInProgress = true;
    if (withOwnGUI) {
        SaveDataWithOwnGUI(std::move(data));
    } else {
        SaveData(std::move(data));
    }
    saveRequestCounter = NextCounter(saveRequestCounter);
    StartCoroutine(StartSavingTimeout(saveRequestCounter));
}

engine::Routine StorageAdapter::StartLoadingTimeout(std::int32_t requestIdentifier) {
    co_await engine::WaitForSeconds(Timeout());
    if (isLoadingInProgress && loadRequestCounter == requestIdentifier) NotifyLoadFail("Load timeout.");
}

engine::Routine StorageAdapter::StartSavingTimeout(std::int32_t requestIdentifier) {
    co_await engine::WaitForSeconds(Timeout());
    if (isSavingInProgress && saveRequestCounter == requestIdentifier) NotifySaveFail("Save timeout.");
}

// --- Reports --------------------------------------------------------------------------------------

void StorageAdapter::NotifyLoadSuccess(std::vector<std::byte> binaryData) {
    if (!isLoadingInProgress) return;
    const std::size_t size = binaryData.size();
    std::unique_ptr<IStorageData> record;
    if (size > 0) {
        // Bytes from another device or a damaged store end the load as a failure, never as a
        // half-read record or an exception out of the back end's callback.
        try {
            if (dataType == nullptr) throw StorageDecodeError("no record type was requested");
            record = DeserializeData(binaryData, *dataType);
        } catch (const std::exception& error) {
            engine::Log::Info(TypeName() + ": " + std::to_string(size) +
                              " stored bytes do not decode: " + error.what());
            const bool kept = KeepUndecodableAside(binaryData).Ok();
            NotifyLoadFail(UndecodableDataMessage,
                           kept ? StorageFailureKind::Lasting : StorageFailureKind::MayPass);
            return;
        }
    }
    engine::Log::Info(TypeName() + ": Load success. Data size: " + std::to_string(size) + " bytes.");
    isLoadingInProgress = false;
    const StoragePayload payload(std::move(record));
    OnLoadSuccess.Raise(payload.Data());
    OnLoad.Raise(*this, StorageAdapterRequestResult::Success, payload);
}

void StorageAdapter::NotifyLoadEmpty() {
    if (!isLoadingInProgress) return;
    engine::Log::Info(TypeName() + ": Empty load.");
    isLoadingInProgress = false;
    OnLoadEmpty.Raise();
    OnLoad.Raise(*this, StorageAdapterRequestResult::Empty, StoragePayload());
}

void StorageAdapter::NotifyLoadFail(const std::string& failMessage) {
    NotifyLoadFail(failMessage, StorageFailureKind::MayPass);
}

void StorageAdapter::NotifyLoadFail(const std::string& failMessage, StorageFailureKind kind) {
    if (!isLoadingInProgress) return;
    engine::Log::Info(TypeName() + ": Load failed. " + failMessage);
    isLoadingInProgress = false;
    OnLoadFail.Raise(failMessage);
    OnLoad.Raise(*this, StorageAdapterRequestResult::Fail, StoragePayload(failMessage, kind));
}

utility::Result<std::filesystem::path> StorageAdapter::KeepUndecodableAside(std::span<const std::byte>) {
    return utility::Fail(TypeName() + " keeps no copy of stored data it cannot read");
}

void StorageAdapter::NotifySaveSuccess() {
    if (isSavingInProgress) NotifySaveResult(StorageAdapterRequestResult::Success, "");
}

void StorageAdapter::NotifySaveFail(const std::string& failMessage) {
    if (isSavingInProgress) NotifySaveResult(StorageAdapterRequestResult::Fail, failMessage);
}

void StorageAdapter::NotifySaveResult(StorageAdapterRequestResult result, const std::string& message) {
    isSavingInProgress = false;
    if (pendingSaveData) {
        // The waiting record supersedes this one: this result is neither logged nor raised.
        const StorageRecordRef pending = *std::exchange(pendingSaveData, std::nullopt);
        SaveSerializedObject(pending, *dataType);
        return;
    }
    if (result == StorageAdapterRequestResult::Fail) {
        engine::Log::Info(TypeName() + ": Save failed. " + message);
        OnSaveFail.Raise(message);
        OnSave.Raise(*this, StorageAdapterRequestResult::Fail, StoragePayload(message));
    } else {
        engine::Log::Info(TypeName() + ": Save success.");
        OnSaveSuccess.Raise();
        OnSave.Raise(*this, StorageAdapterRequestResult::Success, StoragePayload());
    }
    if (isLoadWaiting) {
        isLoadWaiting = false;
        StartLoadingData();
    }
}

// --- Byte pipeline --------------------------------------------------------------------------------

std::vector<std::byte> StorageAdapter::SerializeData(const engine::Json& data) {
    const std::string text = engine::DumpCompact(data);
    std::vector<std::byte> bytes(text.size());
    if (!text.empty()) std::memcpy(bytes.data(), text.data(), text.size());
    Encrypter(bytes);
    return bytes;
}

std::unique_ptr<IStorageData> StorageAdapter::DeserializeData(std::vector<std::byte> binaryData,
                                                              const StorageDataType& type) {
    Encrypter(binaryData);
    const std::string_view text(reinterpret_cast<const char*>(binaryData.data()), binaryData.size());
    // The parser also refuses text that is not valid UTF-8.
    const utility::Result<engine::Json> json = engine::ParseJson(text);
    if (!json) throw StorageDecodeError("the bytes do not read as JSON: " + json.Error());
    try {
        return type.Decode(*json);
    } catch (const engine::JsonDecodeError& error) {
        throw StorageDecodeError(error.what());
    }
}

void StorageAdapter::Encrypter(std::span<std::byte> data) {
    Encrypter(data, engine::Application::deviceUniqueIdentifier());
}

void StorageAdapter::Encrypter(std::span<std::byte> data, std::string_view deviceUniqueIdentifier) {
    // Made afresh at every call and kept nowhere: the bytes are bound to the device, not the run.
    const auto stream = KeyStream(DeviceSeed(deviceUniqueIdentifier));
    // Byte i takes stream byte i mod 128, done a whole stream at a time so the loop vectorises.
    std::size_t start = 0;
    for (; start + KeyStreamLength <= data.size(); start += KeyStreamLength)
        for (std::size_t k = 0; k < KeyStreamLength; ++k) data[start + k] ^= stream[k];
    for (std::size_t k = 0; start + k < data.size(); ++k) data[start + k] ^= stream[k];
}

// Stored records must decode in every later run and build, so the seed is a fixed hash (32-bit
// FNV-1a, offset basis 2166136261, prime 16777619) and never std::hash. Changing it, or the key
// stream below, makes every existing save unreadable.
std::uint32_t StorageAdapter::DeviceSeed(std::string_view deviceUniqueIdentifier) {
    std::uint32_t hash = 2166136261u;
    for (const char character : deviceUniqueIdentifier) {
        hash ^= static_cast<unsigned char>(character);
        hash *= 16777619u;
    }
    return hash;
}

std::array<std::byte, StorageAdapter::KeyStreamLength> StorageAdapter::KeyStream(std::uint32_t seed) {
    utility::Random random(seed);
    std::array<std::byte, KeyStreamLength> stream{};
    for (std::byte& value : stream) value = static_cast<std::byte>(random.Next(256));
    return stream;
}

}  // namespace VorquelEntity
