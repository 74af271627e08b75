/*
 * Fills the story's chapter list and turns the player's choice into a confirmed chapter. A press
 * on a button, or the screen being shown, ends in OnChapterButtonClicked, which swaps the preview,
 * moves the highlight and stores selectedChapterButton. Continuing reads that selection back
 * through SelectedPlayableChapter, then either raises OnContinueConfirm directly or opens a
 * question whose positive answer raises it. The click subscription lasts from OnCreated to
 * OnDestroy.
 */
#include "interface/screens/StoryChapterSelectionScreen.h"

#include <algorithm>
#include <limits>

#include "core/GameManager.h"
#include "core/model/PersistentData.h"
#include "core/modes/StoryChapter.h"
#include "core/services/AudioManager.h"
#include "core/services/Localization.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "ui/PopupManager.h"
#include "ui/TransformExtensions.h"
#include "ui/YesNoPopup.h"

namespace interface {

namespace {

// Buttons without a chapter go last; the others by chapter identifier, placing order kept on ties.
int SortKey(const engine::Ref<ChapterButton>& button) {
    const ChapterButton* live = button.Get();
    const core::StoryChapter* chapter = live ? live->StoryChapter() : nullptr;
    return chapter ? chapter->Identifier() : std::numeric_limits<int>::max();
}

}  // namespace

void StoryChapterSelectionScreen::OnCreated() {
    BaseScreen::OnCreated();
    // Sorted once, before the first showing, because OnShow takes the first live button as the
    // default selection. Buttons with chapters 3, none and 1 end up as 1, 3, none.
    std::stable_sort(chapterButtons.begin(), chapterButtons.end(),
                     [](const auto& a, const auto& b) { return SortKey(a) < SortKey(b); });
    // The handler captures this, so the subscription must be dropped in OnDestroy before the
    // screen goes away.
    chapterClicks = ChapterButton::OnChapterButtonClick().Subscribe(
        [this](ChapterButton& clicked) { OnChapterButtonClicked(clicked); });
}

void StoryChapterSelectionScreen::OnDestroy() {
    chapterClicks.Disconnect();
    BaseScreen::OnDestroy();
}

void StoryChapterSelectionScreen::OnShow() {
    BaseScreen::OnShow();
    core::GameManager* hub = core::GameManager::Instance();
    // Without a hub, -1 stands for no chapter in progress.
    const int inProgress = hub ? hub->PersistentData().currentChapterIdentifier : -1;
    ChapterButton* first = nullptr;
    for (const engine::Ref<ChapterButton>& held : chapterButtons) {
        ChapterButton* button = held.Get();
        if (!button) continue;
        const core::StoryChapter* chapter = button->StoryChapter();
        button->SetChapterInProgress(chapter && chapter->Identifier() == inProgress);
        button->UpdateState();
        if (!first) first = button;
    }
    // Each showing selects the first live button again, whatever was selected before. It runs the
    // same path as a press, so the preview, the highlight and the beep come with it. Whether that
    // chapter is unlocked is tested only on continuing.
    if (first)
        OnChapterButtonClicked(*first);
    else
        engine::Log::Warning("[StoryChapterSelectionScreen] The list has no chapter buttons.");
}

void StoryChapterSelectionScreen::OnChapterButtonClicked(ChapterButton& clicked) {
    const bool ours =
        std::any_of(chapterButtons.begin(), chapterButtons.end(),
                    [&](const engine::Ref<ChapterButton>& held) { return held.Get() == &clicked; });
    if (!ours) return;
    // The old preview goes first, so a chapter without a preview template leaves the holder empty.
    // A missing holder or a failed preview does not stop the selection below.
    if (engine::Transform* holder = mapPreviewHolder.Get()) {
        ui::TransformExtensions::DestroyChildren(*holder);
        if (const engine::ObjectTemplate& preview = clicked.VillainFoesPreviewMap())
            if (!engine().Instantiate(preview.Name(), &holder->gameObject()))
                engine::Log::Error("[StoryChapterSelectionScreen] The chapter preview '" + preview.Name() +
                                   "' cannot be shown.");
    }
    for (const engine::Ref<ChapterButton>& held : chapterButtons)
        if (ChapterButton* button = held.Get()) button->SetSelected(button == &clicked);
    selectedChapterButton = &clicked;
    core::AudioManager::PlaySoundEffect(uiBeep);
}

core::StoryChapter* StoryChapterSelectionScreen::SelectedPlayableChapter() const {
    // The selection is a Ref that can come back null, so it is resolved at each use and no chapter
    // pointer is kept between calls.
    const ChapterButton* selected = selectedChapterButton.Get();
    if (!selected || !selected->IsUnlocked()) return nullptr;
    return selected->StoryChapter();
}

void StoryChapterSelectionScreen::ContinueButtonAction() {
    core::StoryChapter* chapter = SelectedPlayableChapter();
    if (!chapter) {
        // A locked chapter cannot be selected by a press; the list refuses it all the same.
        engine::Log::Warning("[StoryChapterSelectionScreen] No unlocked chapter is selected.");
        return;
    }
    core::GameManager* hub = core::GameManager::Instance();
    const int inProgress = hub ? hub->PersistentData().currentChapterIdentifier : -1;
    // With chapter 2 in progress, choosing 2 goes straight on and choosing 3 asks first. With any
    // negative value recorded, every choice goes straight on.
    if (inProgress < 0 || inProgress == chapter->Identifier()) {
        OnContinueConfirm(*chapter);
        return;
    }
    ui::PopupManager* popups = ui::PopupManager::Instance();
    ui::YesNoPopup* question = popups ? popups->ShowPopup<ui::YesNoPopup>() : nullptr;
    // Without the question nothing is confirmed, so the progress of the other chapter is not
    // dropped unasked.
    if (!question) {
        engine::Log::Error(
            "[StoryChapterSelectionScreen] The question before switching chapters cannot be shown.");
        return;
    }
    question->SetTitleText(core::Localization::GetString(SwitchTitleKey));
    question->SetCaptionText(core::Localization::GetString(SwitchCaptionKey));
    question->SetNegativeButtonText(core::Localization::GetString(SwitchBackKey));
    question->SetPositiveButtonText(core::Localization::GetString(SwitchContinueKey));
    // The answer can come much later, so the popup's handler holds a Ref and tests it instead of
    // capturing this.
    question->OnPositiveResponse += [self = engine::Ref<StoryChapterSelectionScreen>(this)] {
        if (StoryChapterSelectionScreen* screen = self.Get()) screen->OnPositiveResponse();
    };
}

void StoryChapterSelectionScreen::OnPositiveResponse() {
    // The selection is read again: the answer comes later, and only an unlocked chapter goes on.
    if (core::StoryChapter* chapter = SelectedPlayableChapter()) OnContinueConfirm(*chapter);
}

}  // namespace interface
