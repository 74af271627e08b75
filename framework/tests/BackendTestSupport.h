/*
 * Records what a storage adapter reports, so that tests can check results after the fact. It
 * subscribes on construction and turns each event's payload into a value of its own, which stays
 * readable once the event is over.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/model/PersistentData.h"
#include "framework/storage/IStorageAdapter.h"
#include "framework/storage/StoragePayload.h"
#include "utility/Event.h"

namespace VorquelEntity::backendtest {

// Keeps every load or save result of one event, with a copy of the loaded player record.
class StorageResults {
public:
    struct Result {
        const IStorageAdapter* adapter;
        StorageAdapterRequestResult result;
        std::string message;
        std::optional<core::PersistentData> record;
        StorageFailureKind failureKind;
    };

    // The callback captures this, so the recorder must stay where it was built and must not
    // outlive the event's use.
    explicit StorageResults(StorageResultEvent& event)
        : connection(event.Subscribe([this](IStorageAdapter& adapter, StorageAdapterRequestResult result,
                                            const StoragePayload& payload) {
              const core::PersistentData* record = payload.Record<core::PersistentData>();
              results.push_back({&adapter, result, payload.Message(),
                                 record ? std::optional<core::PersistentData>(*record) : std::nullopt,
                                 payload.FailureKind()});
          })) {}

    std::size_t Count() const { return results.size(); }
    bool Empty() const { return results.empty(); }
    // Needs at least one result; check Count or Empty first.
    const Result& Last() const { return results.back(); }
    const std::vector<Result>& All() const { return results; }
    void Clear() { results.clear(); }

private:
    std::vector<Result> results;
    // Declared after results, so the list exists before the first callback can run and outlives
    // the connection.
    utility::Connection connection;
};

}  // namespace VorquelEntity::backendtest
