#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/catalog/StageDefinition.h"
#include "core/catalog/StageResourcePath.h"
#include "platform/engine/ui/Sprite.h"

namespace core {

// One stage of the catalogue: its name and preview, and where its definition comes from.
class GameStage {
public:
    std::int32_t Identifier() const { return identifier; }
    void SetIdentifier(std::int32_t value) { identifier = value; }
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const engine::Sprite& Preview() const { return preview; }
    void SetPreview(engine::Sprite value) { preview = std::move(value); }
    const StageResourcePath& DefinitionPath() const { return definitionPath; }
    void SetDefinitionPath(StageResourcePath value) { definitionPath = std::move(value); }

    // The loaded definition; none until loaded.
    const std::shared_ptr<core::StageDefinition>& StageDefinition() const { return stageDefinition; }
    void SetStageDefinition(std::shared_ptr<core::StageDefinition> value) {
        stageDefinition = std::move(value);
    }

    // Throws engine::JsonDecodeError naming the field.
    static GameStage FromJson(const engine::Json& object);

private:
    std::int32_t identifier = 0;
    std::string name;
    engine::Sprite preview;
    StageResourcePath definitionPath;
    std::shared_ptr<core::StageDefinition> stageDefinition;
};

}  // namespace core
