#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/resources/NamedHandle.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Color.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"
#include "utility/Event.h"

namespace core {
class StoryChapter;
}

namespace interface {

// One chapter on the story's chapter list: open once the chapter before it (by identifier) is
// completed, chapter 1 always; its label shows the stored completion or that the chapter is in
// progress (in the player's language, also after a switch), and it glows while selected. A press
// raises the one event of the class with the button, which the chapter list hears.
class ChapterButton : public engine::Component {
public:
    static constexpr const char* TemplateName = "ChapterButton";
    static constexpr const char* InProgressKey = "MainMenu.Label.InProgress";
    static constexpr const char* CompletionFormat = "{0:0}%";
    // The glow while selected: alpha BoundedSin(0, 0.75, 8 t), t the seconds since the scene was loaded.
    static constexpr float GlowMinimum = 0.0f;
    static constexpr float GlowMaximum = 0.75f;
    static constexpr float GlowSpeed = 8.0f;
    // The first chapter of the story, open from the start.
    static constexpr int FirstChapterIdentifier = 1;

    // Editor data.
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Image> glowImage;
    engine::Ref<engine::Text> progressText;
    std::optional<engine::Sprite> normalButtonSprite;
    std::optional<engine::Sprite> inProgressButtonSprite;
    engine::ObjectTemplate villainFoesPreviewMap;  // shown beside the list while selected
    engine::ObjectTemplate heroFoesPreviewMap;     // kept for the designers; nothing shows it
    engine::Ref<core::StoryChapter> storyChapter;
    engine::Color transparentColor{1, 1, 1, 0};

    // Raised by a press with the pressed button. It belongs to the current engine and outlives
    // every button; subscribers add their handler when they are made and remove it when they go.
    static utility::Event<ChapterButton&>& OnChapterButtonClick();

    core::StoryChapter* StoryChapter() const { return storyChapter.Get(); }
    const engine::ObjectTemplate& VillainFoesPreviewMap() const { return villainFoesPreviewMap; }
    const engine::ObjectTemplate& HeroFoesPreviewMap() const { return heroFoesPreviewMap; }

    bool IsChapterInProgress() const { return isInProgress; }
    // Shows the in-progress picture and label, or the normal picture and the stored completion.
    void SetChapterInProgress(bool value);
    // The button's interactable state.
    void SetEnabled(bool value);
    bool IsSelected() const { return isSelected; }
    void SetSelected(bool value) { isSelected = value; }

    // Whether the player may play the chapter: chapter 1 always; any other once the record marks
    // the chapter before it completed. A button without a chapter never is.
    bool IsUnlocked() const;
    // Takes input exactly when the chapter is unlocked.
    void UpdateState();
    // Bound to the button's click.
    void OnChapterButtonClicked();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Button* ButtonComponent();

    engine::Ref<engine::Button> button;
    utility::Connection languageChanged;
    bool isInProgress = false;
    bool isSelected = false;
};

}  // namespace interface
