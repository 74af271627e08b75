#pragma once

#include <concepts>
#include <utility>

#include "framework/storage/IStorageData.h"
#include "platform/engine/Json.h"

namespace VorquelEntity {

// What a record type needs to be stored: its worth, and its JSON both ways (FromJson throws
// engine::JsonDecodeError on a record it can't read). The player record lives below the framework,
// so it meets this by shape instead of deriving from IStorageData.
template <class T>
concept StorableRecord = std::copy_constructible<T> && requires(const T& record, const engine::Json& json) {
    { record.WorthValue() } -> std::convertible_to<float>;
    { record.ToJson() } -> std::convertible_to<engine::Json>;
    { T::FromJson(json) } -> std::convertible_to<T>;
};

// A loaded record of type T, as the load events hand it out.
template <StorableRecord T>
class StoredRecord final : public IStorageData {
public:
    explicit StoredRecord(T stored) : value(std::move(stored)) {}

    float WorthValue() const override { return static_cast<float>(value.WorthValue()); }
    const T& Value() const { return value; }

    // The T inside a loaded record, or nullptr when there is none or it is of another type.
    static const T* ValueOf(const IStorageData* data) {
        const auto* record = dynamic_cast<const StoredRecord*>(data);
        return record ? &record->value : nullptr;
    }

private:
    T value;
};

}  // namespace VorquelEntity
