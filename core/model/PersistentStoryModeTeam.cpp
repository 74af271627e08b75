#include "core/model/PersistentStoryModeTeam.h"

namespace core {

engine::Json PersistentStoryModeTeam::ToJson() const {
    engine::Json ratios = engine::Json::array();
    for (const float ratio : memberHealthRatios) ratios.push_back(engine::FloatToJson(ratio));
    engine::Json json = engine::Json::object();
    json["memberIdentifiers"] = memberIdentifiers;
    json["memberHealthRatios"] = std::move(ratios);
    return json;
}

PersistentStoryModeTeam PersistentStoryModeTeam::FromJson(const engine::Json& json) {
    PersistentStoryModeTeam team;
    team.memberIdentifiers = engine::ReadField<std::vector<std::int32_t>>(json, "memberIdentifiers", {});
    team.memberHealthRatios = engine::ReadField<std::vector<float>>(json, "memberHealthRatios", {});
    return team;
}

}  // namespace core
