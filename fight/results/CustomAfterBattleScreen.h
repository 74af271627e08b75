#pragma once

#include "platform/fightengine/Screen.h"

namespace fight {

// The fight engine's after-battle screen: it opens the end dialog of the play mode, which applies
// the fight's outcome and leads on.
class CustomAfterBattleScreen : public fightengine::AfterBattleScreen {
protected:
    void OnShow() override;
    void OnDestroy() override;
};

}  // namespace fight
