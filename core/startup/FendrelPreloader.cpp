/*
 * Runs one routine when the scene starts: it sends the analytics event, checks the energy, and
 * ends in either the fight scene or the main menu. The event goes out before the energy check, so
 * a player who is turned back is reported too. Without a hub the routine stops before doing
 * anything.
 */
#include "core/startup/FendrelPreloader.h"

#include "core/catalog/GameCharacter.h"
#include "core/fight/FightManager.h"
#include "core/services/Localization.h"
#include "core/startup/IBannerControl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "ui/MessageBoxPopup.h"
#include "ui/PopupManager.h"

namespace core {

// The reported names are not always the enumerator's: Versus is sent as "Arcade" and Online as
// "Multiplayer". A versus fight without a player character still gets its "Character" entry, with
// an empty name.
services::AnalyticsPayload FendrelPreloader::CombatStartPayload(GameManager& hub, PlayMode mode) {
    switch (mode) {
        case PlayMode::Survival:
            return {{"Mode", "Survival"}};
        case PlayMode::Versus: {
            const core::FightManager* fights = hub.FightManager();
            const GameCharacter* player = fights ? fights->PlayerGameCharacter() : nullptr;
            if (!player)
                engine::Log::Warning(
                    "[FendrelPreloader] A versus fight without a prepared player character.");
            return {{"Mode", "Arcade"}, {"Character", player ? player->Name() : std::string()}};
        }
        case PlayMode::Online:
            return {{"Mode", "Multiplayer"}};
        case PlayMode::Story:
            return {{"Mode", "Story"}, {"Chapter", hub.PersistentData().currentChapterIdentifier}};
        case PlayMode::Practice:
            return {{"Mode", "Practice"}};
    }
    // Reached only by a value outside the enumerators above; the payload is then empty.
    return {};
}

void FendrelPreloader::Start() {
    StartCoroutine(PreFightStep());
}

engine::Routine FendrelPreloader::PreFightStep() {
    GameManager* hub = GameManager::Instance();
    if (!hub) co_return;
    const PlayMode mode = hub->gameMode;
    engine().Service<services::Analytics>().Send(CombatStartEvent, CombatStartPayload(*hub, mode));

    core::PersistentData& record = hub->PersistentData();
    // Survival goes on whatever the energy; the other modes need at least 1. Practice has to pass
    // this check but is not charged: with 3 energy, Story spends 1 and Practice none.
    if (record.currentEnergy > 0 || mode == PlayMode::Survival) {
        if (mode != PlayMode::Practice) record.SpendEnergy(1);
        if (IBannerControl* banner = IBannerControl::Current()) banner->HideBanner();
        co_await engine::WaitForSeconds(FightSceneDelay);
        engine().LoadScene(FightScene);
        co_return;
    }

    const bool spanish = Localization::CurrentLanguage() == "es";
    ui::PopupManager* popups = ui::PopupManager::Instance();
    ui::MessageBoxPopup* popup = popups ? popups->ShowPopup<ui::MessageBoxPopup>() : nullptr;
    if (!popup) {
        // The player must never be left on an empty scene.
        engine().LoadScene(MenuScene);
        co_return;
    }
    popup->SetTitleText(spanish ? "Energía insuficiente" : "No energy");
    popup->SetCaptionText(spanish ? "Volviendo al menú principal." : "Returning to the main menu.");
    popup->SetButtonText(Localization::GetString("UI.Button.OK"));
    // closed lives in the routine's frame, so the handler's reference stays valid across the wait.
    // The wait also watches the popup itself, so one that vanishes without raising OnPopupClose
    // still leads to the menu.
    bool closed = false;
    utility::Connection onClose = popup->OnPopupClose.Subscribe([&closed] { closed = true; });
    const engine::Ref<ui::MessageBoxPopup> shown(popup);
    co_await engine::WaitUntil([&closed, shown] { return closed || !shown; });
    engine().LoadScene(MenuScene);
}

}  // namespace core
