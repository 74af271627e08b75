/*
 * Creates the framework's service tree and registers a smaller template for the advertisement
 * manager alone. BuildFrameworkRoot passes a builder to Instantiate, which groups each manager
 * with its platform adapters on one child object. The code only places components; it makes no
 * calls between them.
 */
#include "content/framework/FrameworkRoot.h"

#include "framework/ads/AdsManager.h"
#include "framework/services/AchievementsManager.h"
#include "framework/services/GooglePlayAchievementsAdapter.h"
#include "framework/services/GooglePlayIdentityAdapter.h"
#include "framework/services/GooglePlayLeaderboardsAdapter.h"
#include "framework/services/GooglePlayPlatformInitializer.h"
#include "framework/services/IdentityManager.h"
#include "framework/services/LeaderboardsManager.h"
#include "framework/services/PlayerRecordStorage.h"
#include "framework/services/StandaloneIdentityAdapter.h"
#include "framework/services/StorageManager.h"
#include "framework/services/VorquelUnit.h"
#include "framework/storage/backends/GooglePlayStorageAdapter.h"
#include "framework/storage/backends/StandaloneEncryptedStorageAdapter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace content {

// Hands the parent straight to Instantiate; with the default null the tree has no parent. The
// returned reference is the root that holds VorquelUnit.
engine::GameObject& BuildFrameworkRoot(engine::GameObject* parent) {
    return engine::Engine::Current().Instantiate(
        [](engine::GameObject& root) {
            root.AddComponent<VorquelEntity::VorquelUnit>();
            root.AddComponent<VorquelEntity::GooglePlayPlatformInitializer>();

            // Each manager shares its object with the adapters that serve it and is added before
            // them. Adapters for different platforms sit side by side, as nothing here selects
            // one.
            engine::GameObject& storage = root.AddChild("Storage");
            storage.AddComponent<VorquelEntity::StorageManager>();
            storage.AddComponent<VorquelEntity::PlayerRecordStorage>();
            storage.AddComponent<VorquelEntity::StandaloneEncryptedStorageAdapter>();
            storage.AddComponent<VorquelEntity::GooglePlayStorageAdapter>();

            engine::GameObject& achievements = root.AddChild("Achievements");
            achievements.AddComponent<VorquelEntity::AchievementsManager>();
            achievements.AddComponent<VorquelEntity::GooglePlayAchievementsAdapter>();

            engine::GameObject& identity = root.AddChild("Identity");
            identity.AddComponent<VorquelEntity::IdentityManager>();
            identity.AddComponent<VorquelEntity::GooglePlayIdentityAdapter>();
            identity.AddComponent<VorquelEntity::StandaloneIdentityAdapter>();

            engine::GameObject& leaderboards = root.AddChild("Leaderboards");
            leaderboards.AddComponent<VorquelEntity::LeaderboardsManager>();
            leaderboards.AddComponent<VorquelEntity::GooglePlayLeaderboardsAdapter>();

            // In the full tree the manager sits on a child of its own, whereas the template below
            // puts it directly on the template's root.
            root.AddChild("Ads").AddComponent<VorquelEntity::AdsManager>();
        },
        "VorquelUnit", parent);
}

void RegisterFrameworkTemplates() {
    // The name is read from the class itself, so the registered name cannot drift from the one the
    // class declares.
    engine::TemplateRegistry::Register(
        std::string(VorquelEntity::AdsManager::Template.Name),
        [](engine::GameObject& root) { root.AddComponent<VorquelEntity::AdsManager>(); });
}

}  // namespace content
