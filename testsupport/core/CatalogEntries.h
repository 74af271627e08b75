#pragma once

#include <string>
#include <type_traits>

#include "core/catalog/GameCharacter.h"
#include "core/catalog/GameStage.h"
#include "core/catalog/ResourcePath.h"

namespace testsupport {

// A hero (core::GameCharacter) or a stage (core::GameStage) of a catalogue whose definition is
// the asset `asset` inside the bundle `bundle`, as the editor data would have it.
template <class Entry>
Entry CatalogEntry(int identifier, const std::string& name, const std::string& bundle,
                   const std::string& asset) {
    Entry entry;
    entry.SetIdentifier(identifier);
    entry.SetName(name);
    std::remove_cvref_t<decltype(entry.DefinitionPath())> path;
    path.androidResourcePath = core::ResourcePath(core::ResourceLocation::AssetBundle, bundle, asset);
    entry.SetDefinitionPath(path);
    return entry;
}

}  // namespace testsupport
