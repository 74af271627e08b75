/*
 * Builds a hero definition by reading its two handles from the JSON fields named like the members;
 * neither needs the asset reader.
 */
#include "core/catalog/CharacterDefinition.h"

namespace core {

std::shared_ptr<CharacterDefinition> CharacterDefinition::Decode(const engine::Json& data,
                                                                 engine::AssetReader&) {
    auto definition = std::make_shared<CharacterDefinition>();
    definition->characterTemplate = engine::ObjectTemplate::Read(data, "characterTemplate");
    definition->avatar = engine::Avatar::Read(data, "avatar");
    return definition;
}

}  // namespace core
