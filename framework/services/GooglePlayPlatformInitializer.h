#pragma once

#include "framework/services/Initializer.h"

namespace VorquelEntity {

// Configures the games-services client (with saved games when a cloud storage adapter sits under
// the storage manager) and makes it the platform's active social back end.
class GooglePlayPlatformInitializer : public Initializer {
public:
    void Initialize() override;
};

}  // namespace VorquelEntity
