#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The hub's catalogue children as the editor would set them up: the asset loader and the hero and
// stage catalogues holding the shipped sets (resources "Catalog/CharacterSet" and
// "Catalog/StageSet"). The hub template calls this on its object.
void AddCatalogManagers(engine::GameObject& hub);

// Runs the content check on the packed content beside the resources folder, with the bundles where
// the setting AssetBundleBaseUri points (by default the packed ones). A broken content is logged
// as one error naming each file and entry, and the answer is false: the game must not start.
bool CheckContent();

}  // namespace content
