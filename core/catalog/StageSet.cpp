#include "core/catalog/StageSet.h"

#include <string>

namespace core {

void StageSet::Clean() {
    for (GameStage& stage : gameStages) stage.SetStageDefinition(nullptr);
}

std::shared_ptr<StageSet> StageSet::Decode(const engine::Json& data, engine::AssetReader&) {
    auto set = std::make_shared<StageSet>();
    const engine::Json& list = engine::ReadObject(data, "gameStages");
    const engine::Json* values = engine::detail::FindField(list, "values");
    if (values == nullptr) return set;
    if (!values->is_array()) engine::detail::ThrowWrongType({"gameStages.values"}, "array", *values);
    for (std::size_t i = 0; i < values->size(); ++i) {
        const engine::Json& entry = (*values)[i];
        try {
            set->gameStages.Add(GameStage::FromJson(entry));
        } catch (const std::exception& error) {
            std::string label = "gameStages[" + std::to_string(i) + "]";
            if (entry.is_object())
                if (const auto id = entry.find("identifier"); id != entry.end() && id->is_number_integer())
                    label += " (stage " + std::to_string(id->get<std::int64_t>()) + ")";
            throw engine::JsonDecodeError(label + ": " + error.what());
        }
    }
    return set;
}

}  // namespace core
