/*
 * Registers the templates of the developer tools: the log and frame-rate overlays, the cheats
 * panel and a tester for realtime resources. The three overlays share one helper that makes a
 * topmost canvas with a single label and no input. The cheats panel is a hidden dialog whose
 * buttons come from a table that pairs a caption with a CheatController method. Registration
 * stores the builders; the objects are made when a template is instantiated.
 */
#include "content/dev/DevTemplates.h"

#include <array>
#include <string>
#include <vector>

#include "content/ui/UiBuilders.h"
#include "core/services/RealtimeResource.h"
#include "core/services/RealtimeResourceManager.h"
#include "interface/devtools/CheatController.h"
#include "interface/devtools/FPSManager.h"
#include "interface/devtools/LogManager.h"
#include "interface/devtools/RealtimeResourceManagerTester.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Canvas.h"
#include "ui/CanvasGroupExtensions.h"

namespace content {

namespace {

// The developer overlays lie over every scene's canvas and dialog (only a shown advertisement
// covers them).
constexpr int DeveloperOverlaySortingOrder = 30000;

// A canvas over the whole screen that takes no input, with one label in a corner.
engine::Text& OverlayCanvas(engine::GameObject& root, engine::Vector2 labelPosition,
                            engine::Vector2 labelSize, engine::TextAnchor alignment, int fontSize) {
    // Builds the shared frame of the overlays and returns the label, for a caller that has to pass
    // it on. The component that writes to the overlay is added by the caller afterwards, so the
    // label already exists by then.
    root.AddComponent<engine::RectTransform>().SetSizeDelta({1920, 1080});
    root.AddComponent<engine::Canvas>().SetSortingOrder(DeveloperOverlaySortingOrder);
    auto& group = root.AddComponent<engine::CanvasGroup>();
    // The canvas spans the full 1920 by 1080 and sorts above the game's own canvases, so if it
    // took input it would catch the presses meant for the buttons below it.
    ui::CanvasGroupExtensions::DisableAllInteraction(group);
    engine::Text& label = AddLabel(root, "Text", labelPosition, labelSize, "", fontSize);
    label.SetAlignment(alignment);
    label.SetSupportRichText(true);
    return label;
}

// One button of the cheats panel: the object's name, its caption, and the controller method that a
// press calls. The methods take no arguments and return nothing, so a cheat that needs a value has
// to hold it itself.
struct CheatButton {
    const char* name;
    const char* label;
    void (interface::CheatController::*operation)();
};

// The order of the entries decides their places in the grid. The size is written out: a sixteenth
// entry fails to compile until it is raised, while a size larger than the list leaves entries with
// null names and a null method, which the loop would still turn into buttons.
constexpr std::array<CheatButton, 15> CheatButtons = {{
    {"UnlockAllCharacters", "All heroes", &interface::CheatController::UnlockAllCharacters},
    {"UnlockAllStoryChapters", "All chapters", &interface::CheatController::UnlockAllStoryChapters},
    {"MaximizeLevelOfACharacter", "Max a hero", &interface::CheatController::MaximizeLevelOfACharacter},
    {"RestoreEnergy", "Energy 10", &interface::CheatController::RestoreEnergy},
    {"ZeroEnergy", "Energy 0", &interface::CheatController::ZeroEnergy},
    {"ObtainGems", "Gems +1000", &interface::CheatController::ObtainGems},
    {"RemoveGems", "Gems 0", &interface::CheatController::RemoveGems},
    {"ObtainCapsules", "Capsules +5", &interface::CheatController::ObtainCapsules},
    {"RemoveCapsules", "Capsules 0", &interface::CheatController::RemoveCapsules},
    {"SwitchLanguage", "EN / ES", &interface::CheatController::SwitchLanguage},
    {"CompleteCurrentTraining", "End training", &interface::CheatController::CompleteCurrentTraining},
    {"DeleteAllData", "Delete all", &interface::CheatController::DeleteAllData},
    {"ShowOfferWall", "Offer wall", &interface::CheatController::ShowOfferWall},
    {"ShowVideo", "Test video", &interface::CheatController::ShowVideo},
    {"Hide", "Close", &interface::CheatController::Hide},
}};

}  // namespace

// Fills the root that the registry passes in. The tag set here is the same constant the template
// is registered under, so one name serves both to make the panel and to find it by tag.
void BuildCheatsPanel(engine::GameObject& root) {
    root.SetTag(interface::CheatController::PanelTag);
    Stretch(root);
    // Hidden until shown: the editor kept the panel invisible and without input.
    ui::CanvasGroupExtensions::HideAndDeactivate(root.AddComponent<engine::CanvasGroup>());
    // A black layer at 0.8 opacity over the whole root dims what lies behind the panel.
    engine::GameObject& shade = root.AddChild("Shade");
    Stretch(shade);
    shade.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.8f});
    engine::GameObject& panel = root.AddChild("Panel");
    Place(panel, {0, 0}, {1500, 800});
    // The controller sits on the root, beside the canvas group that hides the panel, and is
    // created before the loop because each button binds to it.
    auto& controller = root.AddComponent<interface::CheatController>();
    AddLabel(panel, "Title", {0, 340}, {1400, 80}, "Cheats", 48);
    // Four columns, top row first.
    for (std::size_t i = 0; i < CheatButtons.size(); ++i) {
        // Columns are 360 apart and rows 150. RemoveGems is entry 6, so column 2 and row 1 put it
        // at x = 180, y = 50. The last entry, 14, lands in the fourth row at x = 180, y = -250,
        // which is still inside the 800 high panel.
        const float x = -540.0f + 360.0f * static_cast<float>(i % 4);
        const float y = 200.0f - 150.0f * static_cast<float>(i / 4);
        engine::Text* label = nullptr;
        engine::Button& button =
            AddButton(panel, CheatButtons[i].name, {x, y}, CheatButtons[i].label, &label);
        // The method pointer from the table is bound to this panel's own controller, so adding a
        // cheat takes a table entry and no further code here.
        button.Bind(controller, CheatButtons[i].operation);
    }
}

void RegisterDevTemplates() {
    // Templates are registered by name, and the name has to match the one used to instantiate
    // them. That is why the names come from the component classes instead of being written out
    // again.
    engine::TemplateRegistry::Register(
        std::string(interface::LogManager::Template.Name), [](engine::GameObject& root) {
            OverlayCanvas(root, {-560, 240}, {760, 560}, engine::TextAnchor::UpperLeft, 22);
            root.AddComponent<interface::LogManager>();
        });
    engine::TemplateRegistry::Register(
        std::string(interface::FPSManager::Template.Name), [](engine::GameObject& root) {
            // The returned label is dropped here, as for the log overlay: the component is not
            // given a pointer to it.
            OverlayCanvas(root, {820, 510}, {260, 50}, engine::TextAnchor::UpperRight, 24);
            root.AddComponent<interface::FPSManager>();
        });
    // BuildCheatsPanel already takes the root object, so it is registered directly, without a
    // lambda around it.
    engine::TemplateRegistry::Register(interface::CheatController::PanelTag, BuildCheatsPanel);
    engine::TemplateRegistry::Register(RealtimeResourceTesterTemplate, [](engine::GameObject& root) {
        engine::Text& label =
            OverlayCanvas(root, {-560, -300}, {760, 200}, engine::TextAnchor::LowerLeft, 28);
        // The two resources the tester's keys change: one unit every 10 minutes up to 5, and one
        // every 10 seconds up to 20 (30 from other sources).
        auto& manager = root.AddComponent<core::RealtimeResourceManager>(
            std::vector<core::RealtimeResource>{core::RealtimeResource("SlowEnergy", 5, 600, 600, 5, 5),
                                                core::RealtimeResource("FastEnergy", 20, 10, 10, 20, 30)});
        // This component is handed its manager and label explicitly. Both are created before it
        // and belong to the same root, so the pointers refer to parts of one overlay.
        auto& tester = root.AddComponent<interface::RealtimeResourceManagerTester>();
        tester.realtimeResourceManager = &manager;
        tester.text = &label;
    });
}

}  // namespace content
