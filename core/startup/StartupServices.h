#pragma once

#include <functional>
#include <string>

#include "core/model/PersistentData.h"

namespace core {

// How the start-up load of the player record ended.
enum class StartupLoadResult { Success = 0, Fail = 1, Empty = 2 };

// The start-up load's answer. `record` lives only while the answer is handled; a Success always
// carries one (a stored record of 0 bytes arrives as Empty).
struct StartupLoadAnswer {
    StartupLoadResult result = StartupLoadResult::Empty;
    const PersistentData* record = nullptr;
    std::string message;
};

// What the start-up sequence needs of the platform-services framework. The framework sits above
// the core, so the first scene's content hands the Preloader an implementation of this.
class StartupServices {
public:
    using LoadHandler = std::function<void(const StartupLoadAnswer&)>;

    virtual ~StartupServices() = default;

    // Starts the achievements and the storage services.
    virtual void InitializeServices() = 0;
    virtual bool AreServicesInitialized() const = 0;
    // Makes the games-services achievements current.
    virtual void UseGamesServicesAchievements() = 0;
    // Makes the cloud saved games or the local scrambled file the current storage.
    virtual void UseStorage(bool cloud) = 0;
    // Asks the current storage for the player record. `handler` runs once, for this load only,
    // and is detached after it ran.
    virtual void LoadRecord(LoadHandler handler) = 0;
};

}  // namespace core
