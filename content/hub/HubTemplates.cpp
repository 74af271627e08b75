/*
 * Registers the "GameManager" template, whose builder assembles the hub object when it is
 * instantiated. GameManager goes on the root and each further manager on a named child, some of
 * them added by the catalogue and story helpers. The children follow in a fixed order, from time
 * and catalogue through the fight to the game modes and the network.
 */
#include "content/hub/HubTemplates.h"

#include "content/catalog/CatalogContent.h"
#include "content/story/StoryContent.h"
#include "core/GameManager.h"
#include "core/fight/BattleStatsManager.h"
#include "core/fight/FightManager.h"
#include "core/lan/CustomNetworkDiscovery.h"
#include "core/lan/GameClient.h"
#include "core/lan/GameHost.h"
#include "core/modes/SurvivalModeManager.h"
#include "core/services/TimeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace content {

void RegisterHubTemplates() {
    // The story chapter templates are registered outside the builder, so they exist as soon as
    // this returns, even if no hub is ever made.
    RegisterStoryChapterTemplates();
    engine::TemplateRegistry::Register("GameManager", [](engine::GameObject& root) {
        root.AddComponent<core::GameManager>();
        root.AddChild("TimeManager").AddComponent<core::TimeManager>();
        AddCatalogManagers(root);
        root.AddChild("FightManager").AddComponent<core::FightManager>();
        root.AddChild("BattleStatsManager").AddComponent<core::BattleStatsManager>();
        AddStoryModeManager(root);
        root.AddChild("SurvivalModeManager").AddComponent<core::SurvivalModeManager>();
        // Each with its own discovery: the host announces, the client listens.
        engine::GameObject& host = root.AddChild("GameHost");
        host.AddComponent<core::CustomNetworkDiscovery>();
        host.AddComponent<core::GameHost>();
        // A separate object keeps the two discovery components apart: a lookup by type on either
        // object finds only its own.
        engine::GameObject& client = root.AddChild("GameClient");
        client.AddComponent<core::CustomNetworkDiscovery>();
        client.AddComponent<core::GameClient>();
    });
}

}  // namespace content
