#include "fight/results/CustomAfterBattleScreen.h"

#include "core/GameManager.h"
#include "fight/results/VersusModeEndPopup.h"
#include "ui/PopupManager.h"
#include "utility/Exceptions.h"

namespace fight {

void CustomAfterBattleScreen::OnShow() {
    AfterBattleScreen::OnShow();
    core::GameManager* hub = core::GameManager::Instance();
    ui::PopupManager* popups = ui::PopupManager::Instance();
    if (hub == nullptr || popups == nullptr) return;
    switch (hub->gameMode) {
        case core::PlayMode::Versus:
        case core::PlayMode::Online:
            popups->ShowPopup<VersusModeEndPopup>();
            return;
        case core::PlayMode::Survival:
        case core::PlayMode::Story:
        case core::PlayMode::Practice:
            break;
    }
    throw utility::ArgumentOutOfRangeException("gameMode");
}

void CustomAfterBattleScreen::OnDestroy() {
    OnHide();
}

}  // namespace fight
