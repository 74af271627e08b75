#pragma once

#include <filesystem>
#include <memory>

namespace core {
class CharacterSet;
class StageSet;
}  // namespace core

namespace engine {
class GameObject;
}

namespace content {

// The hero and stage sets the start-up's content check read, kept for the engine's run (a service
// of it) so that the story check and the first catalogues use them rather than reading the files
// again. The catalogues take them once: a hub made again later reads the sets afresh.
struct CheckedContent {
    std::filesystem::path resources;             // the folder they were read from
    std::shared_ptr<core::CharacterSet> heroes;  // null where the set did not read
    std::shared_ptr<core::StageSet> stages;
    bool handedToCatalogues = false;
};

// The running engine's kept content when it was read from the current resources folder; nullptr
// otherwise.
CheckedContent* FindCheckedContent();

// The hub's catalogue children as the editor would set them up: the asset loader and the hero and
// stage catalogues holding the shipped sets (resources "Catalog/CharacterSet" and
// "Catalog/StageSet"). The hub template calls this on its object.
void AddCatalogManagers(engine::GameObject& hub);

// Runs the content check on the packed content beside the resources folder, with the bundles where
// the setting AssetBundleBaseUri points (by default the packed ones). A broken content is logged
// as one error naming each file and entry, and the answer is false: the game must not start.
bool CheckContent();

}  // namespace content
