#pragma once

#include <memory>

#include "framework/storage/IStorageData.h"
#include "framework/storage/StoredRecord.h"
#include "platform/engine/Json.h"

namespace VorquelEntity {

// The record type of a request: how a record of that type is written and read. One instance per
// type (Of<T>), so types compare by address.
class StorageDataType {
public:
    using Encoder = engine::Json (*)(const void* record);
    using Decoder = std::unique_ptr<IStorageData> (*)(const engine::Json& json);

    template <StorableRecord T>
    static const StorageDataType& Of() {
        static const StorageDataType type(
            [](const void* record) -> engine::Json { return static_cast<const T*>(record)->ToJson(); },
            [](const engine::Json& json) -> std::unique_ptr<IStorageData> {
                return std::make_unique<StoredRecord<T>>(T::FromJson(json));
            });
        return type;
    }

    // `record` must be of this type.
    engine::Json Encode(const void* record) const { return encoder(record); }
    // Throws engine::JsonDecodeError when the JSON is not a record of this type.
    std::unique_ptr<IStorageData> Decode(const engine::Json& json) const { return decoder(json); }

    StorageDataType(const StorageDataType&) = delete;
    StorageDataType& operator=(const StorageDataType&) = delete;

private:
    StorageDataType(Encoder encode, Decoder decode) : encoder(encode), decoder(decode) {}

    Encoder encoder;
    Decoder decoder;
};

// The record a save request names, with its type. A waiting save keeps this and not bytes, so it
// stores the record as it is when the save starts; the record must outlive that (the game only
// saves the one record its hub holds for the whole run).
struct StorageRecordRef {
    const void* record = nullptr;
    const StorageDataType* type = nullptr;

    template <StorableRecord T>
    static StorageRecordRef Of(const T& record) {
        return {&record, &StorageDataType::Of<T>()};
    }
    template <StorableRecord T>
    static StorageRecordRef Of(const T&& record) = delete;
    engine::Json Encode() const { return type->Encode(record); }
};

}  // namespace VorquelEntity
