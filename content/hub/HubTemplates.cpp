#include "content/hub/HubTemplates.h"

#include "content/catalog/CatalogContent.h"
#include "content/story/StoryContent.h"
#include "core/GameManager.h"
#include "core/fight/BattleStatsManager.h"
#include "core/fight/FightManager.h"
#include "core/modes/SurvivalModeManager.h"
#include "core/services/TimeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace content {

void RegisterHubTemplates() {
    RegisterStoryChapterTemplates();
    engine::TemplateRegistry::Register("GameManager", [](engine::GameObject& root) {
        root.AddComponent<core::GameManager>();
        root.AddChild("TimeManager").AddComponent<core::TimeManager>();
        AddCatalogManagers(root);
        root.AddChild("FightManager").AddComponent<core::FightManager>();
        root.AddChild("BattleStatsManager").AddComponent<core::BattleStatsManager>();
        AddStoryModeManager(root);
        root.AddChild("SurvivalModeManager").AddComponent<core::SurvivalModeManager>();
    });
}

}  // namespace content
