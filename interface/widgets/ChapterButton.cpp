/*
 * Joins a chapter's stored progress to a button. Awake binds the click, sets whether input is
 * taken and follows language changes, while Update writes the glow each frame from the selected
 * flag. The picture and label wait for SetChapterInProgress, which Awake does not call itself.
 * Clicks leave through an event kept as a service of the current engine.
 */
#include "interface/widgets/ChapterButton.h"

#include "core/GameManager.h"
#include "core/model/PersistentData.h"
#include "core/modes/StoryChapter.h"
#include "core/services/Localization.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "utility/Format.h"
#include "utility/MathUtil.h"

namespace interface {

namespace {
struct SharedEvents {
    utility::Event<ChapterButton&> onChapterButtonClick;
};
}  // namespace

utility::Event<ChapterButton&>& ChapterButton::OnChapterButtonClick() {
    return engine::Engine::Current().Service<SharedEvents>().onChapterButtonClick;
}

// The flag is stored before the label check, so it holds even without a label. The ratio is a
// fraction shown as a percentage, 0.5 giving 50, and counts as 0 without a chapter or a game
// manager.
void ChapterButton::SetChapterInProgress(bool value) {
    isInProgress = value;
    if (engine::Image* image = buttonImage.Get())
        image->SetSprite(value ? inProgressButtonSprite : normalButtonSprite);
    engine::Text* label = progressText.Get();
    if (!label) return;
    if (value) {
        label->SetText(core::Localization::GetString(InProgressKey));
        return;
    }
    const core::StoryChapter* chapter = StoryChapter();
    core::GameManager* hub = core::GameManager::Instance();
    const float ratio =
        chapter && hub ? hub->PersistentData().ChapterCompletionRatio(chapter->Identifier()) : 0.0f;
    label->SetText(utility::Format(CompletionFormat, ratio * 100.0f));
}

void ChapterButton::SetEnabled(bool value) {
    if (engine::Button* component = ButtonComponent()) component->SetInteractable(value);
}

// Chapter 3, for example, asks whether chapter 2 is completed, so the identifiers must run without
// gaps. Without a game manager only chapter 1 is open.
bool ChapterButton::IsUnlocked() const {
    const core::StoryChapter* chapter = StoryChapter();
    if (!chapter) return false;
    if (chapter->Identifier() == FirstChapterIdentifier) return true;
    core::GameManager* hub = core::GameManager::Instance();
    return hub && hub->PersistentData().IsChapterCompleted(chapter->Identifier() - 1);
}

void ChapterButton::UpdateState() {
    SetEnabled(IsUnlocked());
}

void ChapterButton::OnChapterButtonClicked() {
    OnChapterButtonClick().Raise(*this);
}

void ChapterButton::Awake() {
    if (engine::Button* component = ButtonComponent())
        component->Bind(*this, &ChapterButton::OnChapterButtonClicked);
    UpdateState();
    // Setting the unchanged state again fetches the label's text anew. The handler captures this,
    // so OnDestroy has to disconnect it.
    languageChanged = core::Localization::OnLanguageChanged().Subscribe(
        [this](const std::string&) { SetChapterInProgress(isInProgress); });
}

void ChapterButton::OnDestroy() {
    languageChanged.Disconnect();
}

void ChapterButton::Update() {
    engine::Image* glow = glowImage.Get();
    if (!glow) return;
    if (!isSelected) {
        glow->SetColor(transparentColor);
        return;
    }
    const float alpha = utility::MathUtil::BoundedSin(GlowMinimum, GlowMaximum,
                                                      GlowSpeed * engine::Time::timeSinceLevelLoad());
    glow->SetColor({1, 1, 1, alpha});
}

// Looked up on demand and then kept, so SetEnabled does not depend on Awake having run.
engine::Button* ChapterButton::ButtonComponent() {
    if (!button) button = GetComponent<engine::Button>();
    return button.Get();
}

}  // namespace interface
