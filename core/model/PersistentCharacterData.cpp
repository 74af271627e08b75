/*
 * Converts a hero record to and from JSON through its described fields; reading fills in a default
 * record.
 */
#include "core/model/PersistentCharacterData.h"

#include "platform/engine/JsonRecord.h"

namespace core {

engine::Json PersistentCharacterData::ToJson() const {
    return engine::RecordToJson(*this);
}

PersistentCharacterData PersistentCharacterData::FromJson(const engine::Json& json) {
    PersistentCharacterData data;
    engine::ReadRecordFields(json, data);
    return data;
}

}  // namespace core
