#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/storage/IStorageData.h"
#include "framework/storage/StoredRecord.h"

namespace VorquelEntity {

// Whether asking again may end a failed load differently. The result is Fail either way; the
// kind travels with the failure message.
enum class StorageFailureKind : std::int32_t {
    // The store did not answer in time, refused, could not be reached or read, or held bytes that
    // do not decode and could not be copied aside: writing over it could lose the player's record.
    MayPass = 0,
    // The stored bytes do not decode (scrambled for another device, damaged) and a copy of them
    // is kept aside: the next load reads the same bytes, and writing over them loses nothing.
    Lasting = 1,
};

// The third value of a load or save result: none, a failure message, or a loaded record. Handlers
// that keep the record copy it out; the payload lives only while its event is raised.
class StoragePayload {
public:
    StoragePayload() = default;
    explicit StoragePayload(std::string failure, StorageFailureKind kind = StorageFailureKind::MayPass)
        : message(std::move(failure)), failureKind(kind) {}
    explicit StoragePayload(std::unique_ptr<IStorageData> data) : record(std::move(data)) {}

    bool IsNone() const { return !record && !message; }
    bool HasMessage() const { return message.has_value(); }
    // The failure message; empty when there is none.
    const std::string& Message() const;
    // Of a failure; MayPass for any other payload.
    StorageFailureKind FailureKind() const { return failureKind; }
    // The loaded record, or nullptr.
    const IStorageData* Data() const { return record.get(); }
    template <StorableRecord T>
    const T* Record() const {
        return StoredRecord<T>::ValueOf(record.get());
    }

private:
    std::unique_ptr<IStorageData> record;
    std::optional<std::string> message;
    StorageFailureKind failureKind = StorageFailureKind::MayPass;
};

}  // namespace VorquelEntity
