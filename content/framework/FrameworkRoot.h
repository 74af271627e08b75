#pragma once

namespace engine {
class GameObject;
}

namespace content {

// Builds the framework root of the first scene, with the services under it:
//   VorquelUnit    VorquelUnit, GooglePlayPlatformInitializer
//     Storage      StorageManager, PlayerRecordStorage, StandaloneEncryptedStorageAdapter,
//                  GooglePlayStorageAdapter
//     Achievements AchievementsManager, GooglePlayAchievementsAdapter
//     Identity     IdentityManager, GooglePlayIdentityAdapter, StandaloneIdentityAdapter
//     Leaderboards LeaderboardsManager, GooglePlayLeaderboardsAdapter
//     Ads          AdsManager
// The tree is built whole before any creation step runs, so the root's initializers already find
// the storage manager and its cloud adapter.
engine::GameObject& BuildFrameworkRoot(engine::GameObject* parent = nullptr);

// The template "AdsManager", from which the advertisement manager is made when a scene without
// the framework root asks for it.
void RegisterFrameworkTemplates();

}  // namespace content
