#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/ui/Text.h"

namespace fightengine {
struct CharacterRecord;
}  // namespace fightengine

namespace fight {

// What every end-of-fight dialog does while it is created, after its own outcome: the fight's
// statistics, the touch controls hidden, and an interstitial unless the player has them off.
class EndOfFight {
public:
    static constexpr const char* MainMenuScene = "MainMenu";
    // The fight loader, which starts the fight the fight manager holds.
    static constexpr const char* FightLoaderScene = "FendrelPreloader";

    struct StatisticsTexts {
        engine::Ref<engine::Text> hits;      // statsText_Left
        engine::Ref<engine::Text> accuracy;  // statsText_Right
        engine::Ref<engine::Text> combos;    // statsText_ComboInfo
    };

    // From the hub's fight statistics in the current language; the player's and the foe's values
    // trade places when `swapSides` (the LAN client, whose own fighter is player 2). Without
    // statistics the labels keep their template texts.
    static void ShowStatistics(const StatisticsTexts& texts, bool swapSides = false);
    static void HideTouchControls();
    // Counts the hub's interstitial requests and asks for one, unless the record has them off.
    static void ShowInterstitialUnlessOff();

    // A player's record of the fight scene's last game; nullptr outside a fight scene.
    static fightengine::CharacterRecord* Player(int player);
    // The current life of a player, 0 (a loss) outside a fight scene.
    static float CurrentLife(int player);

    EndOfFight() = delete;
};

}  // namespace fight
