#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/storage/IStorageData.h"
#include "framework/storage/StoredRecord.h"

namespace VorquelEntity {

// The third value of a load or save result: none, a failure message, or a loaded record. Handlers
// that keep the record copy it out; the payload lives only while its event is raised.
class StoragePayload {
public:
    StoragePayload() = default;
    explicit StoragePayload(std::string message) : message(std::move(message)) {}
    explicit StoragePayload(std::unique_ptr<IStorageData> record) : record(std::move(record)) {}

    bool IsNone() const { return !record && !message; }
    bool HasMessage() const { return message.has_value(); }
    // The failure message; empty when there is none.
    const std::string& Message() const;
    // The loaded record, or nullptr.
    const IStorageData* Data() const { return record.get(); }
    template <StorableRecord T>
    const T* Record() const {
        return StoredRecord<T>::ValueOf(record.get());
    }

private:
    std::unique_ptr<IStorageData> record;
    std::optional<std::string> message;
};

}  // namespace VorquelEntity
