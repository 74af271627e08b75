#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "utility/Event.h"

namespace interface {

// The hidden developer panel: buttons that change the player record (heroes, chapters, energy,
// gems, capsules, language, training, a wipe) and play a test video. It needs a canvas group on
// its own object, and the panel object carries the tag PanelTag; the settings dialog's hidden entry
// opens it through ShowPanel.
class CheatController : public engine::Component {
public:
    static constexpr const char* PanelTag = "CheatsPanel";
    static constexpr int ChapterCount = 6;
    static constexpr int MaximumLevel = 5;
    static constexpr int RestoredEnergy = 10;
    static constexpr int GemsGiven = 1000;
    static constexpr int CapsulesGiven = 5;
    static constexpr float TrainingMinutes = 240;
    static constexpr const char* TestVideoPlacement = "test";
    static constexpr const char* StartupScene = "Preloader";

    // Shows the panel tagged PanelTag in the current scenes; false when there is none.
    static bool ShowPanel();

    void UnlockAllCharacters();
    void UnlockAllStoryChapters();
    // One random unlocked hero of the catalogue reaches the top level; nothing without one.
    void MaximizeLevelOfACharacter();
    void RestoreEnergy();
    void ZeroEnergy();
    void ObtainGems();
    void RemoveGems();
    void ObtainCapsules();
    void RemoveCapsules();
    // Between English and Spanish, for the texts and the record alike.
    void SwitchLanguage();
    void CompleteCurrentTraining();
    // A fresh record replaces the player's and is saved; start-up runs again once the save has
    // answered, so it never reads the old record back.
    void DeleteAllData();
    void ShowOfferWall();
    void ShowVideo();
    void Show();
    void Hide();

    // Whether a wipe is waiting for its save's answer.
    bool IsRestartPending() const { return restartPending; }

protected:
    void Awake() override;

private:
    void SaveRecord();
    void SaveAndRedrawTopBar();
    void Restart();

    engine::Ref<engine::CanvasGroup> canvasGroup;
    utility::Connection saveAnswer;
    bool restartPending = false;
};

}  // namespace interface
