#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/GameManager.h"
#include "fight/hud/CharacterPortrait.h"
#include "fight/hud/GameplayAlert.h"
#include "fight/hud/GameplayBar.h"
#include "fight/hud/TouchButtonAdapter.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Text.h"
#include "platform/fightengine/BattleGUI.h"
#include "platform/fightengine/FightRoot.h"
#include "platform/fightengine/Fighter.h"
#include "platform/fightengine/GlobalConfig.h"

namespace fight {

// The battle display of the fight scene: life and special bars, portraits, three alert lines and
// the timer. It also carries a story or survival fighter's health into the game, decides a
// time-over by the share of life left, tints the two special-move buttons by the special gauge,
// records a survival fight's outcome and unlocks the full-life round.
class CustomBattleGUI : public fightengine::BattleGUI {
public:
    static constexpr const char* SpecialButton = "Button-3";
    static constexpr const char* UltimateButton = "Button-4";
    // The shares of the gauge that the special and the ultimate move cost, less a little for the
    // gauge's float sums.
    static constexpr float SpecialGaugeShare = 0.4999f;
    static constexpr float UltimateGaugeShare = 0.9999f;
    static constexpr const char* InfiniteTime = "∞";

    engine::Ref<CharacterPortrait> player1Portrait;
    engine::Ref<CharacterPortrait> player2Portrait;
    // Tag-team portraits of the layout; nothing fills them.
    engine::Ref<CharacterPortrait> player1TagPortrait1;
    engine::Ref<CharacterPortrait> player1TagPortrait2;
    engine::Ref<CharacterPortrait> player2TagPortrait1;
    engine::Ref<CharacterPortrait> player2TagPortrait2;
    engine::Ref<GameplayBar> player1LifeBar;
    engine::Ref<GameplayBar> player2LifeBar;
    engine::Ref<GameplayBar> player1SpecialBar;
    engine::Ref<GameplayBar> player2SpecialBar;
    engine::Ref<GameplayAlert> mainAlert;
    engine::Ref<GameplayAlert> player1Alert;
    engine::Ref<GameplayAlert> player2Alert;
    engine::Ref<engine::Text> timerText;
    // Found at every game begin among the children of the touch controls of those names.
    engine::Ref<TouchButtonAdapter> button3Adapter;
    engine::Ref<TouchButtonAdapter> button4Adapter;

    // The alert's tokens filled: "%combo%" and "%character%" from a player's control state (its
    // opponent's hits in the running combo, which the statistics keep the longest of, and its
    // name), and "%round%" always.
    std::string SetStringValues(const std::string& msg, const fightengine::Fighter* controlsScript);

    // Nothing in LAN play, where one side cannot stop the other's game.
    void ShowPauseScreen() override;

protected:
    void Awake() override;
    void Start() override;
    // Steps the display's awake bars and alert lines, which then leave the engine's frame loop:
    // one frame hook instead of seven, most frames with nothing to do. A widget destroyed on its
    // own is forgotten; one that outlives the display stays where it is, as the layout's widgets
    // go with the display.
    void Update() override;
    void OnDestroy() override;
    void OnGameBegin(const fightengine::CharacterRecord& player1, const fightengine::CharacterRecord& player2,
                     const fightengine::StageSlot& stage) override;
    void OnGameEnd(const fightengine::CharacterRecord& winner,
                   const fightengine::CharacterRecord& loser) override;
    void OnRoundBegin(int roundNumber) override;
    void OnRoundEnd(const fightengine::CharacterRecord& winner,
                    const fightengine::CharacterRecord& loser) override;
    void OnLifePointsChange(float newFloat, const fightengine::CharacterRecord& player) override;
    void OnTimer(float time) override;
    void OnNewAlert(const std::string& msg, const fightengine::CharacterRecord* player) override;
    void OnTimeOver() override;
    void DoFixedUpdate() override;

private:
    core::GameManager* Hub() const;
    bool IsMode(core::PlayMode mode) const;
    // The device's own player: 2 on the LAN client, else 1.
    int OwnPlayer() const;
    void SetLifeBarsAtOnce();
    void FindButtonAdapters();
    friend class GameplayBar;
    friend class GameplayAlert;
    static constexpr std::size_t TickedBarCount = 4;
    static constexpr std::size_t TickedAlertCount = 3;
    void TakeOverWidgets();
    void ReleaseWidgets();
    [[gnu::noinline]] void TickWidgets();
    void SetWidgetAwake(std::uint32_t bit, bool awake) {
        awakeWidgets = awake ? awakeWidgets | bit : awakeWidgets & ~bit;
    }
    void ForgetWidget(std::uint32_t bit);
    // The rare parts of the fixed step, kept out of it so that the step itself stays short.
    [[gnu::noinline]] void HideMainAlert();
    [[gnu::noinline]] void ShowGauges(const std::array<float, 2>& gauges);

    fightengine::FightRoot* fightRoot = nullptr;  // the fight above the display
    std::array<const fightengine::CharacterRecord*, 2> records = {nullptr, nullptr};
    engine::Ref<core::GameManager> hub;
    const fightengine::GlobalConfig* config = nullptr;
    // The players' gauges the special bars and the buttons show.
    std::array<float, 2> shownGauges = {0.0f, 0.0f};
    bool gaugesShown = false;
    // The widgets the display steps, bars first, and a bit for each that is awake (enabled on an
    // active object); a widget's bit is one shifted by its place here.
    std::array<GameplayBar*, TickedBarCount> tickedBars = {};
    std::array<GameplayAlert*, TickedAlertCount> tickedAlerts = {};
    std::uint32_t awakeWidgets = 0;
};

}  // namespace fight
