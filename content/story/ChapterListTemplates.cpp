/*
 * Builds the chapter selection and victory screens, and registers the templates the selection
 * screen draws on. The list makes one button per story chapter from the shared button template,
 * then gives it its chapter and the name of that chapter's preview template. Button and preview
 * builders run when their template is instantiated, so the templates must be registered before the
 * list is built. Chapters, stages and heroes are reached through the game hub, and a missing hub
 * leads to an empty list or a logged message.
 */
#include "content/story/ChapterListTemplates.h"

#include <set>
#include <string>
#include <vector>

#include "content/story/StoryContent.h"
#include "content/ui/UiBuilders.h"
#include "core/GameManager.h"
#include "core/catalog/CharacterManager.h"
#include "core/catalog/GameCharacter.h"
#include "core/catalog/GameStage.h"
#include "core/catalog/StageManager.h"
#include "core/modes/StoryChapter.h"
#include "core/modes/StoryCombatNode.h"
#include "core/modes/StoryModeManager.h"
#include "interface/screens/StoryChapterSelectionScreen.h"
#include "interface/screens/StoryVictoryScreen.h"
#include "interface/widgets/ChapterButton.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;

constexpr const char* PreviewSuffix = "Preview";
constexpr Vector2 ChapterButtonSize{300, 170};
constexpr int ChapterColumns = 2;
// Caps the portraits and also centres the row: eight portraits of 96 with seven gaps of 10 take
// 838, which fits the row's width of 880.
constexpr int PreviewFoeCount = 8;
constexpr Vector2 PortraitSize{96, 96};

// Makes the part common to all chapter buttons. The number and progress texts start empty because
// no chapter is known here; BuildChapterList writes the number afterwards.
void BuildChapterButton(GameObject& root) {
    Place(root, {0, 0}, ChapterButtonSize);
    auto& image = root.AddComponent<engine::Image>();
    root.AddComponent<engine::Button>();
    engine::Image& glow = AddImage(root, "Glow", {0, 0}, {ChapterButtonSize.x + 30, ChapterButtonSize.y + 30},
                                   "UI/Story/ChapterGlow");
    // Alpha zero keeps the glow invisible at first, while the image is already there for the
    // button component to refer to.
    glow.SetColor({1, 1, 1, 0});
    LocalizeLabel(AddLabel(root, "Title", {0, 40}, {280, 60}, "", 40), "MainMenu.Label.Chapter");
    AddLabel(root, "Number", {-110, 40}, {60, 60}, "", 44);
    engine::Text& progress = AddLabel(root, "Progress", {0, -35}, {280, 60}, "", 36);
    auto& button = root.AddComponent<interface::ChapterButton>();
    button.buttonImage = &image;
    button.glowImage = &glow;
    button.progressText = &progress;
    button.normalButtonSprite = engine::Sprite::Named("UI/Story/ChapterButton");
    button.inProgressButtonSprite = engine::Sprite::Named("UI/Story/ChapterButtonInProgress");
    image.SetSprite(button.normalButtonSprite);
}

// Null when there is no hub, so callers test the result before using it.
core::StoryModeManager* Story() {
    core::GameManager* hub = core::GameManager::Instance();
    return hub ? hub->StoryModeManager() : nullptr;
}

// Searches the story's chapters in order and returns the first match. Null means either that there
// is no story or that no chapter has this name.
core::StoryChapter* ChapterOfTemplate(const std::string& templateName) {
    core::StoryModeManager* story = Story();
    if (!story) return nullptr;
    for (core::StoryChapter* chapter : story->StoryChapterTemplates())
        if (chapter->TemplateName() == templateName) return chapter;
    return nullptr;
}

// The chapter's stage above, its number, and a row of the heroes its combats set against the team
// (each once, in chapter order). A foe or stage the catalogues lack is logged and left out.
void BuildChapterPreview(GameObject& root, const std::string& chapterTemplate) {
    Place(root, {0, 0}, {900, 640});
    const core::StoryChapter* chapter = ChapterOfTemplate(chapterTemplate);
    if (!chapter) {
        engine::Log::Error("[ChapterListTemplates] The story holds no chapter '" + chapterTemplate + "'.");
        return;
    }
    core::GameManager* hub = core::GameManager::Instance();
    core::StageManager* stages = hub ? hub->StageManager() : nullptr;
    // Created before the stage is looked up, so a missing stage still leaves the image object in
    // the preview, only without a sprite from the catalogue.
    engine::Image& stageImage = AddImage(root, "Stage", {0, 100}, {880, 420}, nullptr);
    if (const core::GameStage* stage = stages ? stages->GetGameStage(chapter->StageIdentifier()) : nullptr)
        stageImage.SetSprite(stage->Preview());
    else
        engine::Log::Warning("[ChapterListTemplates] Chapter " + std::to_string(chapter->Identifier()) +
                             " names stage " + std::to_string(chapter->StageIdentifier()) +
                             ", which the catalogue lacks.");
    core::CharacterManager* heroes = hub ? hub->CharacterManager() : nullptr;
    GameObject& foes = root.AddChild("Foes");
    Place(foes, {0, -230}, {880, PortraitSize.y});
    std::set<int> shown;
    for (const core::StoryCombatNode* node : chapter->StoryCombatNodes()) {
        const int foe = node->EnemyIdentifier();
        // The size test comes first, so nothing is inserted once eight heroes are held. The insert
        // also finds repeats: for foes 3, 5, 3 the second 3 is skipped. A hero missing from the
        // catalogue stays in the set, so it is warned about once and still uses one of the eight
        // places.
        if (static_cast<int>(shown.size()) == PreviewFoeCount || !shown.insert(foe).second) continue;
        if (!heroes || !heroes->IsCharacterAvailable(foe)) {
            engine::Log::Warning("[ChapterListTemplates] Chapter " + std::to_string(chapter->Identifier()) +
                                 " sets hero " + std::to_string(foe) +
                                 " against the team, who is not in the catalogue.");
            continue;
        }
        // Counts the portraits already placed, not the heroes seen, so a missing hero leaves no
        // gap. The first portrait lands at (0 - 3.5) * 106 = -371, the second at -265 and the
        // eighth at 371. A shorter row therefore starts at the left instead of being centred. The
        // count must be read before AddImage adds the next child.
        const float x = (static_cast<float>(foes.children().size()) - (PreviewFoeCount - 1) * 0.5f) *
                        (PortraitSize.x + 10);
        const std::string name = "Foe" + std::to_string(foe);
        AddImage(foes, name.c_str(), {x, 0}, PortraitSize, nullptr)
            .SetSprite(heroes->GetCharacter(foe).Portrait());
    }
}

}  // namespace

interface::StoryChapterSelectionScreen& BuildChapterList(GameObject& canvas) {
    using interface::StoryChapterSelectionScreen;
    auto& screen = AddScreen<StoryChapterSelectionScreen>(canvas, "StoryChapterSelectionScreen");
    GameObject& root = screen.gameObject();
    LocalizeLabel(AddLabel(root, "Title", {0, 440}, {1200, 90}, "", 64), "MainMenu.Label.ChapterList");
    GameObject& list = root.AddChild("Chapters");
    Place(list, {-500, 40}, {700, 700});
    std::vector<core::StoryChapter*> chapters;
    // Without a hub or story the vector stays empty: a warning is logged, no buttons are made, and
    // the rest of the screen is still built.
    if (core::StoryModeManager* story = Story()) chapters = story->StoryChapterTemplates();
    if (chapters.empty()) engine::Log::Warning("[ChapterListTemplates] The story holds no chapters to list.");
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        core::StoryChapter& chapter = *chapters[i];
        GameObject* made =
            engine::Engine::Current().Instantiate(interface::ChapterButton::TemplateName, &list);
        // All the buttons come from the same template, so the loop stops at the first null; the
        // preview area and the back and continue buttons below are still added.
        if (!made) break;
        const std::string number = std::to_string(chapter.Identifier());
        made->SetName("ChapterButton" + number);
        const int column = static_cast<int>(i) % ChapterColumns;
        const int row = static_cast<int>(i) / ChapterColumns;
        // Fills the two columns row by row, centred on the list. Index 3 gives column 1 and row 1,
        // so x is 0.5 * 330 = 165 and y is 250 - 200 = 50.
        made->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            {(static_cast<float>(column) - 0.5f) * (ChapterButtonSize.x + 30),
             250.0f - static_cast<float>(row) * (ChapterButtonSize.y + 30)});
        // Found by the name BuildChapterButton gives the label; if only one of the two names
        // changes, the number silently stays blank.
        if (GameObject* label = made->Find("Number"))
            if (auto* text = label->GetComponent<engine::Text>()) text->SetText(number);
        auto* button = made->GetComponent<interface::ChapterButton>();
        // Points at the story's own chapter object, not at a copy, so that object has to outlive
        // the button's use of it.
        button->storyChapter = &chapter;
        // This name must be put together exactly as in RegisterChapterListTemplates: chapter
        // template "StoryChapter01" gives "StoryChapter01Preview".
        button->villainFoesPreviewMap = engine::ObjectTemplate(chapter.TemplateName() + PreviewSuffix);
        button->UpdateState();
        screen.chapterButtons.push_back(button);
    }
    GameObject& preview = root.AddChild("MapPreview");
    Place(preview, {440, 40}, {900, 640});
    screen.mapPreviewHolder = &preview.transform();
    screen.uiBeep = engine::AudioClip("Sounds/UiBeep");
    AddLocalizedButton(root, "BackButton", {-720, -420}, "UI.Button.Back")
        .Bind(screen, &StoryChapterSelectionScreen::BackButtonAction);
    AddLocalizedButton(root, "ContinueButton", {720, -420}, "UI.Button.Continue")
        .Bind(screen, &StoryChapterSelectionScreen::ContinueButtonAction);
    return screen;
}

// Reads no story state itself: the texts are fixed localisation keys, and the single button is
// bound to the screen's own action.
interface::StoryVictoryScreen& BuildStoryVictory(GameObject& canvas) {
    using interface::StoryVictoryScreen;
    auto& screen = AddScreen<StoryVictoryScreen>(canvas, "StoryVictoryScreen");
    GameObject& root = screen.gameObject();
    root.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/Story/VictoryBackground"));
    LocalizeLabel(AddLabel(root, "Title", {0, 260}, {1400, 140}, "", 96), "MainMenu.StoryVictory.Title");
    LocalizeLabel(AddLabel(root, "Caption", {0, 20}, {1300, 240}, "", 44), "MainMenu.StoryVictory.Caption");
    AddLocalizedButton(root, "ContinueButton", {0, -360}, "UI.Button.Continue")
        .Bind(screen, &StoryVictoryScreen::ContinueAction);
    return screen;
}

// Goes through the chapter names held at the time of the call, so with none registered yet only
// the button template is added. The lambda copies the name because it outlives the loop, and the
// list it comes from is cleared when chapters are registered again.
void RegisterChapterListTemplates() {
    engine::TemplateRegistry::Register(interface::ChapterButton::TemplateName, BuildChapterButton);
    for (const std::string& chapter : StoryChapterTemplateNames())
        engine::TemplateRegistry::Register(
            chapter + PreviewSuffix, [chapter](GameObject& root) { BuildChapterPreview(root, chapter); });
}

}  // namespace content
