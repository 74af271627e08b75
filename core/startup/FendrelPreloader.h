#pragma once

#include "core/GameManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/services/Analytics.h"

namespace core {

// The pre-fight scene's controller: reports the fight to analytics, takes its energy, hides the
// banner and goes on to the fight scene; without energy it says so and returns to the main menu. Runs when
// its scene starts.
class FendrelPreloader : public engine::Component {
public:
    static constexpr const char* CombatStartEvent = "CombatStart";
    static constexpr const char* FightScene = "FendrelTrainingRoom";
    static constexpr const char* MenuScene = "MainMenu";
    static constexpr float FightSceneDelay = 0.4f;

    // The "CombatStart" payload of a fight in this mode, from the hub's state.
    static services::AnalyticsPayload CombatStartPayload(GameManager& hub, PlayMode mode);

protected:
    void Start() override;

private:
    engine::Routine PreFightStep();
};

}  // namespace core
