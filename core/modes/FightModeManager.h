#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "utility/Event.h"

namespace core {

class FightManager;

// What the story and the survival rules share: each checks its own rules, hands the fight to the
// hub's fight manager and relays every result of that manager as its own, whatever mode asked for
// the fight.
class FightModeManager : public engine::Component {
public:
    utility::Event<> OnFightRequestSuccess;
    utility::Event<std::string> OnFightRequestFail;

protected:
    // `name` heads the warning of a refused request ("[StoryModeManager] ...").
    explicit FightModeManager(const char* name) : logName(name) {}

    void Awake() override;
    // A hub put together piece by piece may add the fight manager after this one.
    void Start() override;
    void OnDestroy() override;

    // The hub's fight manager, its results relayed from the first time it is found; nullptr when
    // the hub has none.
    core::FightManager* BoundFightManager();
    // Logs the refusal as a warning and raises the fail event with it.
    void Refuse(const std::string& message);
    // Runs when the fight manager reports a prepared fight, before the success is relayed.
    virtual void OnFightPreparationReady() {}

private:
    void BindFightManager();

    const char* logName;
    engine::Ref<core::FightManager> boundFightManager;
    utility::Connection fightReady;
    utility::Connection fightFail;
};

}  // namespace core
