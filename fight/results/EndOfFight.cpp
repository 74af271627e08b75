/*
 * Gives the end dialogs their view of the finished fight: hit statistics come from the hub, a
 * fighter's record and remaining life from the fight engine's current fight. CurrentLife builds on
 * Player, so a missing engine, fight or record ends as a life of 0, which the dialogs take for a
 * loss.
 */
#include "fight/results/EndOfFight.h"

#include "core/GameManager.h"
#include "core/fight/BattleStatsManager.h"
#include "core/services/Localization.h"
#include "fight/FightServices.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/FightRoot.h"
#include "platform/fightengine/TouchControlsRig.h"
#include "utility/StringExtensions.h"

namespace fight {

void EndOfFight::ShowStatistics(const StatisticsTexts& texts, bool swapSides) {
    core::GameManager* hub = core::GameManager::Instance();
    const core::BattleStatsManager* manager = hub ? hub->BattleStatsManager() : nullptr;
    if (manager == nullptr) return;
    const core::BattleStats& stats = manager->battleStats;
    // With swapSides, 3 hits by the self side and 5 by the foe side read as 5 own and 3 foe hits.
    const int ownHits = swapSides ? stats.foeSuccessfulHits : stats.selfSuccessfulHits;
    const int foeHits = swapSides ? stats.selfSuccessfulHits : stats.foeSuccessfulHits;
    // The labels take percentages, so a ratio of 0.75 is passed on as 75.
    const float ownAccuracy = (swapSides ? stats.FoeHitRatio() : stats.SelfHitRatio()) * 100.0f;
    const float foeAccuracy = (swapSides ? stats.SelfHitRatio() : stats.FoeHitRatio()) * 100.0f;
    const std::string& language = core::Localization::CurrentLanguage();
    if (engine::Text* label = texts.hits.Get())
        label->SetText(utility::StringExtensions::UnescapeBasic(core::Localization::GetStringFormatted(
            language, "BattleStats.Hits", core::Localization::Arguments(ownHits, foeHits))));
    if (engine::Text* label = texts.accuracy.Get())
        label->SetText(utility::StringExtensions::UnescapeBasic(core::Localization::GetStringFormatted(
            language, "BattleStats.Accuracy", core::Localization::Arguments(ownAccuracy, foeAccuracy))));
    // One combo value serves both sides, so swapSides has no effect on it.
    if (engine::Text* label = texts.combos.Get())
        label->SetText(core::Localization::GetStringFormatted("BattleStats.Combos", stats.maximumCombo));
}

void EndOfFight::HideTouchControls() {
    fightengine::TouchControlsRig::HideAllTouchControls();
}

void EndOfFight::ShowInterstitialUnlessOff() {
    core::GameManager* hub = core::GameManager::Instance();
    // Without a hub there is no record to forbid the interstitial, so it is counted and requested;
    // the counter is static and needs no hub either.
    if (hub != nullptr && hub->PersistentData().interstitialsOff) return;
    ++core::GameManager::adCounter;
    ShowInterstitial();
}

fightengine::CharacterRecord* EndOfFight::Player(int player) {
    engine::Engine* running = engine::Engine::TryCurrent();
    fightengine::FightRoot* fight =
        running ? running->Service<fightengine::FightEngine>().CurrentFight() : nullptr;
    if (fight == nullptr) return nullptr;
    // Player numbers start at 1; a number other than 1 or 2 gives nullptr.
    return player == 1 ? fight->GetPlayer1() : player == 2 ? fight->GetPlayer2() : nullptr;
}

float EndOfFight::CurrentLife(int player) {
    // The result is in life points, not a share of the maximum.
    if (const fightengine::CharacterRecord* record = Player(player)) return record->currentLifePoints;
    engine::Log::Error("[EndOfFight] There is no fight to read the result of; it counts as lost.");
    return 0.0f;
}

}  // namespace fight
