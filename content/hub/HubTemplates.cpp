#include "content/hub/HubTemplates.h"

#include "content/catalog/CatalogContent.h"
#include "core/GameManager.h"
#include "core/services/TimeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace content {

void RegisterHubTemplates() {
    engine::TemplateRegistry::Register("GameManager", [](engine::GameObject& root) {
        root.AddComponent<core::GameManager>();
        root.AddChild("TimeManager").AddComponent<core::TimeManager>();
        AddCatalogManagers(root);
    });
}

}  // namespace content
