#include "core/model/PersistentCharacterData.h"

namespace core {

engine::Json PersistentCharacterData::ToJson() const {
    engine::Json json = engine::Json::object();
    json["identifier"] = identifier;
    json["level"] = level;
    json["experiencePoints"] = experiencePoints;
    return json;
}

PersistentCharacterData PersistentCharacterData::FromJson(const engine::Json& json) {
    PersistentCharacterData data;
    data.identifier = engine::ReadField<std::int32_t>(json, "identifier", 0);
    data.level = engine::ReadField<std::int32_t>(json, "level", 0);
    data.experiencePoints = engine::ReadField<std::int32_t>(json, "experiencePoints", 0);
    return data;
}

}  // namespace core
