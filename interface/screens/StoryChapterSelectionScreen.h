#pragma once

#include <vector>

#include "interface/widgets/ChapterButton.h"
#include "platform/engine/Object.h"
#include "platform/engine/resources/NamedHandle.h"
#include "platform/engine/ui/Transform.h"
#include "ui/BaseScreen.h"
#include "utility/Event.h"

namespace core {
class StoryChapter;
}

namespace interface {

// The story's chapter list: one button per chapter, the selected chapter's preview beside them,
// back and continue. Continuing with a chapter other than the one in progress asks first, since
// the other chapter's progress is then dropped; only an unlocked chapter is ever continued with.
class StoryChapterSelectionScreen : public ui::BaseScreen {
public:
    // The question before another chapter's progress is dropped, in the player's language.
    static constexpr const char* SwitchTitleKey = "Popup.ChapterSwitch.Title";
    static constexpr const char* SwitchCaptionKey = "Popup.ChapterSwitch.Caption";
    static constexpr const char* SwitchBackKey = "Popup.ChapterSwitch.Back";
    static constexpr const char* SwitchContinueKey = "Popup.ChapterSwitch.Continue";

    // Editor data. The buttons are kept in chapter order (by identifier) once the screen is made,
    // so chapter 1 comes first whatever order they were placed in.
    std::vector<engine::Ref<ChapterButton>> chapterButtons;
    engine::Ref<engine::Transform> mapPreviewHolder;
    engine::AudioClip uiBeep;

    engine::Ref<ChapterButton> selectedChapterButton;

    utility::Event<> OnBackButtonPress;
    utility::Event<core::StoryChapter&> OnContinueConfirm;

    void BackButtonAction() { OnBackButtonPress(); }
    // Raises OnContinueConfirm at once for the chapter in progress or when none is; asks first for
    // any other. Nothing happens without a selected, unlocked chapter.
    void ContinueButtonAction();
    // Handler of the chapter buttons' shared click: shows the pressed chapter's preview and selects
    // it. A button of another list is not this screen's to select.
    void OnChapterButtonClicked(ChapterButton& clicked);
    // The question's positive answer.
    void OnPositiveResponse();

    // The selected chapter when it may be played; nullptr otherwise.
    core::StoryChapter* SelectedPlayableChapter() const;

protected:
    void OnCreated() override;
    void OnShow() override;
    void OnDestroy() override;

private:
    utility::Connection chapterClicks;
};

}  // namespace interface
