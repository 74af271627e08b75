/*
 * Turns the fight's callbacks into bar fills, timer text and queued alerts, and carries a
 * fighter's life over between battles in the story and survival modes. Awake caches the fight,
 * both records, the hub and the config, which the later methods read without another search. Start
 * then takes over the stepping of the bars and alerts, and Update steps those whose bit is set in
 * awakeWidgets. The fixed step watches the gauge points and redraws the special bars and touch
 * buttons when they change.
 */
#include "fight/hud/CustomBattleGUI.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "core/GameManager.h"
#include "core/fight/BattleStatsManager.h"
#include "core/model/GameTeamMember.h"
#include "core/modes/StoryModeManager.h"
#include "core/modes/SurvivalModeManager.h"
#include "core/services/Localization.h"
#include "fight/FightServices.h"
#include "fight/hud/LifeRatio.h"
#include "framework/services/AchievementIdentifiers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/FightRoot.h"
#include "platform/fightengine/TouchControlsRig.h"
#include "ui/TextureExtensions.h"
#include "utility/MathUtil.h"

namespace fight {

namespace {

using core::PlayMode;
using fightengine::CharacterRecord;

constexpr float FullLifeTolerance = 0.001f;

// No record or no picture gives no sprite, which SetCharacterSprite shows as a fully transparent
// image.
std::optional<engine::Sprite> PortraitSprite(const CharacterRecord* record) {
    if (record == nullptr || record->smallPortrait.empty()) return std::nullopt;
    return ui::TextureExtensions::CreateDefaultSprite(engine::Texture2D{record->smallPortrait, 0, 0});
}

void ReplaceAll(std::string& text, std::string_view token, std::string_view value) {
    // The search resumes behind the inserted value, so a value that itself contains the token is
    // not replaced again and cannot keep the loop running. The token must not be empty, since an
    // empty one is found at every position.
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
}

// The carried-over life of a story or survival fighter: any health left is at least one point, and
// a fighter at full health starts at its life points, not above them.
float CarriedOverLife(float healthRatio, float lifePoints) {
    // Written as a test for above zero so that NaN also ends up as 0.
    const float ratio = healthRatio > 0.0f ? std::min(healthRatio, 1.0f) : 0.0f;
    // With 1000 life points a ratio of 0.5 gives 500 + 1 = 501 and a ratio of 0 gives 1. A ratio
    // of 1 gives 1001, which the minimum below brings back to 1000.
    const float life = static_cast<float>(utility::MathUtil::RoundHalfToEven(ratio * lifePoints)) + 1.0f;
    return std::min(life, lifePoints);
}

}  // namespace

core::GameManager* CustomBattleGUI::Hub() const {
    return hub.Get();
}

// Without a hub the answer is false for every mode, so ShowPauseScreen, for one, still goes on to
// the base class.
bool CustomBattleGUI::IsMode(PlayMode mode) const {
    const core::GameManager* game = Hub();
    return game != nullptr && game->gameMode == mode;
}

int CustomBattleGUI::OwnPlayer() const {
    // On the LAN client the device's own fighter is player 2.
    const core::GameManager* game = Hub();
    const bool client = game != nullptr && game->gameMode == PlayMode::Online && !game->isNetworkHost;
    // This number decides whose special bar enables the touch buttons and whose round win can earn
    // the full-life achievement. Without a hub it is 1.
    return client ? 2 : 1;
}

void CustomBattleGUI::Awake() {
    // Looked up once: the fixed step reads them every frame. The fight and its records outlive the
    // display, which the fight makes for one game and destroys with it.
    fightRoot = Fight();
    // Index 0 is player 1 and index 1 is player 2. OnNewAlert recognises a player by comparing
    // addresses with these pointers, so they must point at the very records the fight passes to
    // its callbacks.
    records = {Player1(), Player2()};
    hub = core::GameManager::Instance();
    config = &engine().Service<fightengine::FightEngine>().config;
    CharacterPortrait* portraits[2] = {player1Portrait.Get(), player2Portrait.Get()};
    for (int i = 0; i < 2; ++i) {
        if (portraits[i] == nullptr) continue;
        portraits[i]->SetCharacterSprite(PortraitSprite(records[i]));
        // The portrait's small bar stays off here, as the separate life bars show the life.
        portraits[i]->SetHealthBarActive(false);
    }
}

void CustomBattleGUI::Start() {
    BattleGUI::Start();
    // Every widget of the layout has woken by now.
    TakeOverWidgets();
}

// Bars take the low bits of the mask in array order and alerts the bits from TickedBarCount on, so
// the second bar has bit 1 << 1 = 2. TickWidgets and ForgetWidget turn bits back into array slots
// by the same rule, so the three must change together. A widget's ticker field also marks it as
// taken, which keeps a second run from claiming it again.
void CustomBattleGUI::TakeOverWidgets() {
    const std::array<GameplayBar*, TickedBarCount> bars = {player1LifeBar.Get(), player2LifeBar.Get(),
                                                           player1SpecialBar.Get(), player2SpecialBar.Get()};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        GameplayBar* bar = bars[i];
        // A widget that has not woken would not say when it goes; one stepped already stays so.
        if (bar == nullptr || !bar->HasAwoken() || bar->ticker != nullptr) continue;
        bar->ticker = this;
        bar->tickerBit = 1u << i;
        tickedBars[i] = bar;
        // A widget that is already active gets its bit here; an inactive one is registered without
        // it.
        if (bar->isActiveAndEnabled()) SetWidgetAwake(bar->tickerBit, true);
    }
    const std::array<GameplayAlert*, TickedAlertCount> alerts = {mainAlert.Get(), player1Alert.Get(),
                                                                 player2Alert.Get()};
    for (std::size_t i = 0; i < alerts.size(); ++i) {
        GameplayAlert* alert = alerts[i];
        if (alert == nullptr || !alert->HasAwoken() || alert->ticker != nullptr) continue;
        alert->ticker = this;
        alert->tickerBit = 1u << (TickedBarCount + i);
        tickedAlerts[i] = alert;
        if (alert->isActiveAndEnabled()) SetWidgetAwake(alert->tickerBit, true);
    }
}

void CustomBattleGUI::Update() {
    if (awakeWidgets != 0) TickWidgets();
}

void CustomBattleGUI::TickWidgets() {
    // Only the awake ones, in the order the layout made them, as the engine's frame loop stepped
    // them. A widget's bit goes when it is forgotten, so a set bit has its widget.
    for (std::uint32_t awake = awakeWidgets; awake != 0; awake &= awake - 1) {
        // The lowest set bit gives the index, and the loop's awake & (awake - 1) then clears just
        // that bit. A mask of 18 has bits 1 and 4 set: index 1 is visited, 18 & 17 leaves 16, and
        // index 4 follows.
        const auto i = static_cast<std::size_t>(std::countr_zero(awake));
        if (i < TickedBarCount) {
            // A widget can have its bit before its own start has run. It is passed over until then
            // and keeps the bit, so a later frame picks it up.
            if (GameplayBar* bar = tickedBars[i]; bar->HasStarted()) bar->Tick();
        } else if (GameplayAlert* alert = tickedAlerts[i - TickedBarCount]; alert->HasStarted()) {
            alert->Tick();
        }
    }
}

// Clears the bit along with the slot, which keeps the rule that TickWidgets needs to use a slot
// without a null check. The widget's own ticker field is left alone, unlike in ReleaseWidgets.
void CustomBattleGUI::ForgetWidget(std::uint32_t bit) {
    SetWidgetAwake(bit, false);
    for (std::size_t i = 0; i < tickedBars.size(); ++i)
        if (bit == 1u << i) tickedBars[i] = nullptr;
    for (std::size_t i = 0; i < tickedAlerts.size(); ++i)
        if (bit == 1u << (TickedBarCount + i)) tickedAlerts[i] = nullptr;
}

// Cuts the link from the display's side: widgets may outlive it, and a ticker left set would point
// at a destroyed object. The exchange empties the slot and hands back the old pointer in one step,
// so a second call finds nothing to do.
void CustomBattleGUI::ReleaseWidgets() {
    for (GameplayBar*& bar : tickedBars)
        if (bar != nullptr) std::exchange(bar, nullptr)->ticker = nullptr;
    for (GameplayAlert*& alert : tickedAlerts)
        if (alert != nullptr) std::exchange(alert, nullptr)->ticker = nullptr;
    awakeWidgets = 0;
}

void CustomBattleGUI::OnDestroy() {
    ReleaseWidgets();
    OnHide();
}

void CustomBattleGUI::ShowPauseScreen() {
    if (IsMode(PlayMode::Online)) return;
    BattleGUI::ShowPauseScreen();
}

void CustomBattleGUI::OnGameBegin(const CharacterRecord& player1, const CharacterRecord& player2,
                                  const fightengine::StageSlot& stage) {
    BattleGUI::OnGameBegin(player1, player2, stage);
    fightengine::FightRoot* fight = fightRoot;
    CharacterRecord* fighter = fight ? fight->GetPlayer1() : nullptr;
    core::GameManager* game = Hub();
    // Only player 1 gets carried-over life; player 2 keeps what the record already holds. Modes
    // other than survival and story change neither.
    if (fighter != nullptr && game != nullptr) {
        if (game->gameMode == PlayMode::Survival) {
            if (const core::SurvivalModeManager* survival = game->SurvivalModeManager())
                fighter->currentLifePoints =
                    CarriedOverLife(survival->GetFirstAliveCharacterHealthRatio(), fighter->lifePoints);
        } else if (game->gameMode == PlayMode::Story) {
            const core::StoryModeManager* story = game->StoryModeManager();
            if (const core::GameTeamMember* member = story ? story->PlayerTeam().SelectedMember() : nullptr)
                fighter->currentLifePoints = CarriedOverLife(member->HealthRatio(), fighter->lifePoints);
        }
    }
    // Has to follow the carry-over above, or the bars would open at the life from before it.
    SetLifeBarsAtOnce();
    FindButtonAdapters();
    gaugesShown = false;  // the new game's buttons get their tint at the next step
}

// Serves the start of a game or round, where life is set rather than lost, so it uses
// SetFillImmediate and not the SetFillRatio of OnLifePointsChange. A missing bar or record is
// skipped without affecting the other player.
void CustomBattleGUI::SetLifeBarsAtOnce() {
    GameplayBar* bars[2] = {player1LifeBar.Get(), player2LifeBar.Get()};
    for (int i = 0; i < 2; ++i)
        if (bars[i] != nullptr && records[i] != nullptr)
            bars[i]->SetFillImmediate(ShareOf(records[i]->currentLifePoints, records[i]->lifePoints));
}

void CustomBattleGUI::FindButtonAdapters() {
    const fightengine::FightRoot* fight = fightRoot;
    const fightengine::TouchControlsRig* rig = fight ? fight->TouchControls() : nullptr;
    // Emptied before the lookup, so that a missing rig or control leaves no adapter from the
    // previous game behind. ShowGauges skips an empty one.
    button3Adapter.Reset();
    button4Adapter.Reset();
    if (rig == nullptr) return;
    if (const engine::GameObject* control = rig->FindControl(SpecialButton))
        button3Adapter = control->GetComponentInChildren<TouchButtonAdapter>(true);
    if (const engine::GameObject* control = rig->FindControl(UltimateButton))
        button4Adapter = control->GetComponentInChildren<TouchButtonAdapter>(true);
}

void CustomBattleGUI::OnGameEnd(const CharacterRecord& winner, const CharacterRecord& loser) {
    core::GameManager* game = Hub();
    core::SurvivalModeManager* survival =
        game != nullptr && game->gameMode == PlayMode::Survival ? game->SurvivalModeManager() : nullptr;
    // The outcome is stored before the base class handles the end of the game, so anything that
    // reads the survival state from there on sees this battle's result.
    if (survival != nullptr) {
        if (winner.playerNum == 1) {
            // A win with 250 of 1000 points stores 0.25, and OnGameBegin later makes 250 + 1 = 251
            // points of it for a fighter with the same life points.
            survival->SetFirstAliveCharacterHealthRatio(ShareOf(winner.currentLifePoints, winner.lifePoints));
            survival->lastBattleWasVictory = true;
        } else {
            survival->SetFirstAliveCharacterHealthRatio(0.0f);
            survival->lastBattleWasVictory = false;
            survival->InvalidateLastCombat();
        }
    }
    BattleGUI::OnGameEnd(winner, loser);
}

void CustomBattleGUI::OnRoundBegin(int roundNumber) {
    BattleGUI::OnRoundBegin(roundNumber);
    if (const fightengine::FightRoot* fight = fightRoot) {
        const fightengine::Match& match = fight->GetMatch();
        const fightengine::AlertTexts& texts = match.Alerts();
        // In a match of three rounds, rounds 1 and 2 use the round text and round 3 the final one;
        // a single-round match starts with the final text. The null player sends the message to
        // the main alert, where only %round% is filled in.
        OnNewAlert(roundNumber >= match.TotalRounds() ? texts.finalRound : texts.round, nullptr);
    }
    SetLifeBarsAtOnce();
}

void CustomBattleGUI::OnRoundEnd(const CharacterRecord& winner, const CharacterRecord& loser) {
    BattleGUI::OnRoundEnd(winner, loser);
    // A round won by the device's own fighter against one that fights back: the practice dummy
    // does not.
    if (IsMode(PlayMode::Practice) || winner.playerNum != OwnPlayer()) return;
    // Only the life at the end of the round is compared, so a fighter who lost life and regained
    // all of it also qualifies.
    if (std::fabs(winner.currentLifePoints - winner.lifePoints) < FullLifeTolerance)
        UnlockAchievement(VorquelEntity::AchievementIdentifiers::FullLifeRound());
}

void CustomBattleGUI::OnLifePointsChange(float newFloat, const CharacterRecord& player) {
    BattleGUI::OnLifePointsChange(newFloat, player);
    GameplayBar* bar = player.playerNum == 1 ? player1LifeBar.Get() : player2LifeBar.Get();
    // Takes the life handed to the callback, so the bar does not depend on whether the record has
    // been updated yet.
    if (bar != nullptr) bar->SetFillRatio(ShareOf(newFloat, player.lifePoints));
}

void CustomBattleGUI::OnTimer(float time) {
    BattleGUI::OnTimer(time);
    engine::Text* label = timerText.Get();
    if (label == nullptr) return;
    // Infinity is caught first because it has no integer form to print.
    if (std::isinf(time) && time > 0.0f) {
        label->SetText(InfiniteTime);
        return;
    }
    // The round timer never runs below zero or near the integer range; a value outside shows 0.
    const double seconds = std::ceil(static_cast<double>(time));
    // Rounding up keeps 1 on display while 0.2 seconds are left, and 0 appears only when the time
    // is up. The range is checked before the cast, as converting NaN or a value too large for the
    // integer type is undefined; NaN fails both comparisons and shows 0.
    const bool shown = seconds >= 0.0 && seconds <= 1e9;
    label->SetText(std::to_string(shown ? static_cast<long long>(seconds) : 0LL));
}

void CustomBattleGUI::OnNewAlert(const std::string& msg, const CharacterRecord* player) {
    BattleGUI::OnNewAlert(msg, player);
    const fightengine::FightRoot* fight = fightRoot;
    // The main alert is the default: it also takes a message whose player matches neither cached
    // record, and controls then stays null.
    GameplayAlert* target = mainAlert.Get();
    const fightengine::Fighter* controls = nullptr;
    // The records looked up when the display was made: finding the fight above the display again
    // for each alert would search the object tree.
    if (player != nullptr && player == records[0]) {
        target = player1Alert.Get();
        controls = fight ? fight->GetControls(1) : nullptr;
    } else if (player != nullptr && player == records[1]) {
        target = player2Alert.Get();
        controls = fight ? fight->GetControls(2) : nullptr;
    }
    if (target != nullptr) target->EnqueueMessage(SetStringValues(msg, controls));
}

std::string CustomBattleGUI::SetStringValues(const std::string& msg,
                                             const fightengine::Fighter* controlsScript) {
    std::string text = msg;
    if (controlsScript != nullptr) {
        // The combo count is read from the opponent of the fighter the message is about, and is 0
        // when there is none.
        const fightengine::Fighter* opponent = controlsScript->Opponent();
        const int comboHits = opponent != nullptr ? opponent->ComboHits() : 0;
        ReplaceAll(text, "%combo%", std::to_string(comboHits));
        core::GameManager* game = Hub();
        // Filling in a text has a side effect: each message with controls reports the count to the
        // statistics, even when it has no %combo% in it.
        if (core::BattleStatsManager* stats = game ? game->BattleStatsManager() : nullptr)
            stats->RegisterComboCount(comboHits);
        ReplaceAll(text, "%character%", controlsScript->Character().characterName);
    }
    const fightengine::FightRoot* fight = fightRoot;
    ReplaceAll(text, "%round%", std::to_string(fight ? fight->CurrentRound() : 0));
    return text;
}

void CustomBattleGUI::OnTimeOver() {
    BattleGUI::OnTimeOver();
    if (GameplayAlert* alert = mainAlert.Get())
        alert->EnqueueMessage(core::Localization::GetString("TimeOut"));
    fightengine::FightRoot* fight = fightRoot;
    CharacterRecord* first = fight ? fight->GetPlayer1() : nullptr;
    CharacterRecord* second = fight ? fight->GetPlayer2() : nullptr;
    if (first == nullptr || second == nullptr) return;
    const float firstRatio = ShareOf(first->currentLifePoints, first->lifePoints);
    const float secondRatio = ShareOf(second->currentLifePoints, second->lifePoints);
    // Shares are compared, not points: 300 of 1000 (0.3) loses to 200 of 500 (0.4). The loser's
    // life is set to zero in the fight's own record. Equal shares take the else branch, so a tie
    // goes to player 1.
    if (firstRatio < secondRatio)
        first->currentLifePoints = 0.0f;
    else
        second->currentLifePoints = 0.0f;
}

void CustomBattleGUI::DoFixedUpdate() {
    BattleGUI::DoFixedUpdate();
    const fightengine::FightRoot* fight = fightRoot;
    if (fight == nullptr) return;
    if (fight->IsPaused()) HideMainAlert();
    const std::array<float, 2> gauges = {records[0] ? records[0]->currentGaugePoints : 0.0f,
                                         records[1] ? records[1]->currentGaugePoints : 0.0f};
    // The gauges move only with moves and hits: most steps there is nothing to redraw, and the
    // step stays this short.
    if (gaugesShown && gauges == shownGauges) return;
    // Runs on the first step after OnGameBegin even if the gauges equal the last ones drawn,
    // because the newly found buttons still need their state. After that any exact difference in
    // either gauge leads here.
    ShowGauges(gauges);
}

void CustomBattleGUI::HideMainAlert() {
    if (GameplayAlert* alert = mainAlert.Get()) alert->HideAllMessages();
}

void CustomBattleGUI::ShowGauges(const std::array<float, 2>& gauges) {
    gaugesShown = true;
    shownGauges = gauges;
    const CharacterRecord* first = records[0];
    const CharacterRecord* second = records[1];
    // Without gauges in the config the bars keep their fill, and the buttons below are still set
    // from it.
    if (config != nullptr && config->hasGauge) {
        if (GameplayBar* bar = player1SpecialBar.Get(); bar && first)
            bar->SetFillRatio(ShareOf(first->currentGaugePoints, first->maxGaugePoints));
        if (GameplayBar* bar = player2SpecialBar.Get(); bar && second)
            bar->SetFillRatio(ShareOf(second->currentGaugePoints, second->maxGaugePoints));
    }
    const GameplayBar* ownBar = OwnPlayer() == 2 ? player2SpecialBar.Get() : player1SpecialBar.Get();
    // Read after the bars are filled above, since the buttons follow the bar and not the record.
    // This does not run again until a gauge changes, so the buttons rely on FillRatio giving the
    // value just set. A missing bar counts as an empty gauge.
    const float gauge = ownBar != nullptr ? ownBar->FillRatio() : 0.0f;
    // Reaching the share exactly is enough to enable the button.
    if (TouchButtonAdapter* adapter = button3Adapter.Get())
        adapter->SetButtonEnabled(gauge >= SpecialGaugeShare);
    if (TouchButtonAdapter* adapter = button4Adapter.Get())
        adapter->SetButtonEnabled(gauge >= UltimateGaugeShare);
}

}  // namespace fight
