/*
 * Registers a template that puts a SwitchToAuthManager on its root, under the name the class
 * itself declares, so both sides share one spelling.
 */
#include "content/framework/SwitchToAuthTemplates.h"

#include <string>

#include "framework/services/SwitchToAuthManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace content {

void RegisterSwitchToAuthTemplates() {
    engine::TemplateRegistry::Register(
        std::string(VorquelEntity::SwitchToAuthManager::Template.Name),
        [](engine::GameObject& root) { root.AddComponent<VorquelEntity::SwitchToAuthManager>(); });
}

}  // namespace content
