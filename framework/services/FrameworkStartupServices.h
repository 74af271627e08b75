#pragma once

#include "core/startup/StartupServices.h"

namespace VorquelEntity {

// The framework as the start-up sequence needs it: the achievements and storage managers of the
// framework root, and the player record's start-up load through PlayerRecordStorage.
class FrameworkStartupServices final : public core::StartupServices {
public:
    void InitializeServices() override;
    bool AreServicesInitialized() const override;
    void UseGamesServicesAchievements() override;
    void UseStorage(bool cloud) override;
    void LoadRecord(LoadHandler handler) override;
};

}  // namespace VorquelEntity
