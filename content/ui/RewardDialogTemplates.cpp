/*
 * Builds the reward dialogs in code: each Build function fills an empty root object with a title,
 * icons, counts and buttons, and stores pointers to those parts in the dialog component that works
 * with them. RegisterRewardDialogTemplates only ties the builders to template names; a builder
 * runs later, when its template is instantiated. DialogRoot comes first in each dialog builder,
 * because it supplies both the component to fill and the panel that the widgets are added to. The
 * helpers at the top make the repeated pieces: localized labels and buttons, icons, and
 * icon-with-count groups.
 */
#include "content/ui/RewardDialogTemplates.h"

#include <string>

#include "content/ui/UiBuilders.h"
#include "content/ui/UiTemplates.h"
#include "core/services/LocalizedText.h"
#include "interface/dialogs/CharacterUnlockPopup.h"
#include "interface/dialogs/DailyRewardPopup.h"
#include "interface/dialogs/RewardCapsuleItemPopup.h"
#include "interface/dialogs/RewardCapsulePopup.h"
#include "interface/dialogs/RewardObtainedPopup.h"
#include "interface/widgets/CharacterButton.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace content {

namespace {

// Used both to register the model and to refer to it from BuildCapsule, so the two names cannot
// drift apart.
constexpr const char* CapsuleModelTemplate = "RewardCapsuleModel";

// A label that follows the current language.
engine::Text& AddLocalizedLabel(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                engine::Vector2 size, const char* key, int fontSize) {
    // The label starts empty because its words come from the key given to the LocalizedText
    // component beside it.
    engine::Text& label = AddLabel(parent, name, position, size, "", fontSize);
    label.gameObject().AddComponent<core::LocalizedText>().originalKey = key;
    return label;
}

engine::Button& AddLocalizedButton(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                   const char* key) {
    engine::Text* label = nullptr;
    // AddButton hands back its label through the last argument, and the next line uses it without
    // a check, so the button must be made with a label.
    engine::Button& button = AddButton(parent, name, position, "", &label);
    label->gameObject().AddComponent<core::LocalizedText>().originalKey = key;
    return button;
}

engine::Image& AddIcon(engine::GameObject& parent, const char* name, engine::Vector2 position,
                       const char* sprite) {
    // The sprite may be null: the image is then left without one, to be set later.
    // BuildCapsuleItem uses this for the item whose icon depends on the reward.
    engine::GameObject& object = parent.AddChild(name);
    Place(object, position, {110, 110});
    auto& image = object.AddComponent<engine::Image>();
    if (sprite) image.SetSprite(engine::Sprite::Named(sprite));
    return image;
}

// An icon with its count beside it, as one group.
engine::GameObject& AddCountGroup(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                  const char* icon, engine::Text*& countOut,
                                  engine::Image** iconOut = nullptr) {
    // Icon and count are children of one object, so a dialog can show or hide the pair through the
    // returned group. The count starts empty and goes out through countOut; iconOut is needed only
    // where the icon itself changes.
    engine::GameObject& group = parent.AddChild(name);
    Place(group, position, {420, 130});
    engine::Image& image = AddIcon(group, "Icon", {-120, 0}, icon);
    if (iconOut) *iconOut = &image;
    countOut = &AddLabel(group, "Amount", {80, 0}, {240, 110}, "", 64);
    return group;
}

void BuildCapsuleModel(engine::GameObject& root) {
    // The turning capsule of the opening: a model in the 3D scene, not a widget.
    engine::GameObject& shell = root.AddChild("Shell");
    // The shell sits half a unit above the root's origin, while the base is given no offset.
    shell.transform().SetLocalPosition({0, 0.5f, 0});
    root.AddChild("Base");
}

void BuildCapsule(engine::GameObject& root) {
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<interface::RewardCapsulePopup>(root, panel);
    // Only a reference by name is stored here; the 3D model is not created along with the dialog.
    dialog.capsuleTemplate = engine::ObjectTemplate(CapsuleModelTemplate);
    AddLocalizedLabel(*panel, "Title", {0, 270}, {1000, 100}, "Popup.RewardCapsule.Title", 56);
}

void BuildCapsuleItem(engine::GameObject& root) {
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<interface::RewardCapsuleItemPopup>(root, panel);
    AddLocalizedLabel(*panel, "Title", {0, 270}, {1000, 100}, "Popup.RewardItem.Title", 56);
    // One icon widget serves several kinds of item, so the dialog is given the sprites to choose
    // from.
    dialog.energyIcon = engine::Sprite::Named("UI/EnergyIcon");
    dialog.healIcon = engine::Sprite::Named("UI/HealCapsuleIcon");
    dialog.plutoniumIcon = engine::Sprite::Named("UI/ReviveCapsuleIcon");

    // The hero picture is a template of its own, looked up by name while this dialog is being
    // built. If Instantiate returns null, characterButton is left as it was and the rest of the
    // dialog is still built.
    if (engine::GameObject* picture =
            engine::Engine::Current().Instantiate(interface::CharacterButton::PictureTemplateName, panel)) {
        picture->SetName("Hero");
        dialog.characterButton = picture->GetComponent<interface::CharacterButton>();
    }
    // Reused for both groups below: each AddCountGroup call overwrites amount, so it has to be
    // copied into its dialog field before the next call.
    engine::Text* amount = nullptr;
    engine::Image* icon = nullptr;
    dialog.rewardItemGroup = &AddCountGroup(*panel, "Item", {0, 30}, nullptr, amount, &icon);
    dialog.generalRewardAmount = amount;
    dialog.generalRewardIcon = icon;
    // Placed on the same spot as the item group, so the two would overlap if both were shown at
    // once.
    engine::GameObject& gems = AddCountGroup(*panel, "Gems", {0, 30}, "UI/GemIcon", amount);
    dialog.gemGroup = &gems;
    dialog.gemRewardAmount = amount;
    dialog.acceptButton = &AddLocalizedButton(*panel, "AcceptButton", {0, -250}, "UI.Button.OK");
    // The corner's cross dismisses the dialog; the item is the player's all the same.
    engine::GameObject& cross = panel->AddChild("CloseButton");
    Place(cross, {500, 300}, {90, 90});
    cross.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/CloseCross"));
    dialog.closeButton = &cross.AddComponent<engine::Button>();
}

void BuildRewardObtained(engine::GameObject& root) {
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<interface::RewardObtainedPopup>(root, panel);
    AddLocalizedLabel(*panel, "Title", {0, 270}, {1000, 100}, "Popup.RewardObtained.Title", 56);
    // One variable collects four labels in turn. Moving an assignment below the next AddCountGroup
    // call would tie a count to the wrong reward.
    engine::Text* count = nullptr;
    dialog.energyGroup = &AddCountGroup(*panel, "Energy", {-260, 110}, "UI/EnergyIcon", count);
    dialog.energyText = count;
    dialog.gemGroup = &AddCountGroup(*panel, "Gems", {260, 110}, "UI/GemIcon", count);
    dialog.gemText = count;
    dialog.plutoniumGroup = &AddCountGroup(*panel, "Revives", {-260, -50}, "UI/ReviveCapsuleIcon", count);
    dialog.plutoniumText = count;
    dialog.healthGroup = &AddCountGroup(*panel, "Heals", {260, -50}, "UI/HealCapsuleIcon", count);
    dialog.healthText = count;
    dialog.acceptButton = &AddLocalizedButton(*panel, "AcceptButton", {0, -250}, "UI.Button.OK");
}

void BuildDailyReward(engine::GameObject& root) {
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<interface::DailyRewardPopup>(root, panel);
    AddLocalizedLabel(*panel, "Title", {0, 270}, {1000, 100}, "Popup.DailyReward.Title", 56);
    AddLocalizedLabel(*panel, "Caption", {0, 180}, {1000, 80}, "Popup.DailyReward.Caption", 36);
    engine::GameObject& capsules = panel->AddChild("Capsules");
    Place(capsules, {0, 20}, {1000, 220});
    // The capsules share one CanvasGroup, so they can be faded or blocked together instead of one
    // by one.
    dialog.rewardCapsuleGroup = &capsules.AddComponent<engine::CanvasGroup>();
    for (int i = 0; i < interface::DailyRewardPopup::CapsuleCount; ++i) {
        const std::string name = "Capsule" + std::to_string(i + 1);
        engine::GameObject& capsule = capsules.AddChild(name);
        // Capsules are 320 apart starting at -320: indexes 0, 1 and 2 land at -320, 0 and 320. A
        // fourth would land at 640, outside the 1000 wide group, so a larger CapsuleCount needs a
        // new layout.
        Place(capsule, {-320.0f + 320.0f * static_cast<float>(i), 0}, {220, 220});
        capsule.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/DailyCapsule"));
        // The same action is bound to each capsule with no index, so the binding does not tell the
        // dialog which one was pressed.
        capsule.AddComponent<engine::Button>().Bind(dialog,
                                                    &interface::DailyRewardPopup::CapsuleButtonAction);
    }
    engine::Button& video = AddLocalizedButton(*panel, "VideoButton", {220, -250}, "Popup.DailyReward.Video");
    video.Bind(dialog, &interface::DailyRewardPopup::VideoButtonAction);
    // The field takes the button's whole object, not its Button component, so background and label
    // go with it when it is switched off.
    dialog.videoButton = &video.gameObject();
    dialog.closeButton = &AddLocalizedButton(*panel, "CloseButton", {-220, -250}, "UI.Button.Back");
}

void BuildCharacterUnlock(engine::GameObject& root) {
    engine::GameObject* panel = nullptr;
    auto& dialog = DialogRoot<interface::CharacterUnlockPopup>(root, panel);
    AddLocalizedLabel(*panel, "Title", {0, 250}, {1000, 100}, "Popup.CharacterUnlock.Title", 56);
    AddLocalizedLabel(*panel, "Caption", {0, 60}, {1000, 200}, "Popup.CharacterUnlock.Caption", 40);
    engine::Button& buy = AddLocalizedButton(*panel, "BuyButton", {220, -250}, "Popup.CharacterUnlock.Buy");
    buy.Bind(dialog, &interface::CharacterUnlockPopup::InGameBuyAction);
    // A child of the button, so the gem moves and disappears with it.
    AddIcon(buy.gameObject(), "GemIcon", {-120, 0}, "UI/GemIcon");
    dialog.inGameBuyButton = &buy;
    dialog.closeButton = &AddLocalizedButton(*panel, "CloseButton", {-220, -250}, "UI.Button.Back");
}

}  // namespace

void RegisterRewardDialogTemplates() {
    // The capsule model is registered but left out of the list below, since it is a scene model
    // that BuildCapsule refers to and not a dialog.
    engine::TemplateRegistry::Register(CapsuleModelTemplate, BuildCapsuleModel);
    engine::TemplateRegistry::Register("RewardCapsulePopup", BuildCapsule);
    engine::TemplateRegistry::Register("RewardCapsuleItemPopup", BuildCapsuleItem);
    engine::TemplateRegistry::Register("RewardObtainedPopup", BuildRewardObtained);
    engine::TemplateRegistry::Register("DailyRewardPopup", BuildDailyReward);
    engine::TemplateRegistry::Register("CharacterUnlockPopup", BuildCharacterUnlock);
    // These names must match the ones registered above letter for letter, because the dialog
    // factory's list knows a dialog by its template name.
    for (const char* name : {"RewardCapsulePopup", "RewardCapsuleItemPopup", "RewardObtainedPopup",
                             "DailyRewardPopup", "CharacterUnlockPopup"})
        RegisterPopupTemplate(name);
}

}  // namespace content
