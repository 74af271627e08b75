/*
 * Lays out the fight display in code: BuildBattleDisplay adds a CustomBattleGUI to the host,
 * builds each portrait, bar, text and alert as a child of that host, and stores pointers to them
 * in the display's fields. The small builders above it each create one named child and return its
 * component by reference, so the caller only picks positions, sizes and sprites.
 * AddSpecialButtonTints works on touch controls that must already exist. RegisterFighterTemplates
 * only stores builders, which run later, when a model is instantiated.
 */
#include "content/fight/BattleDisplay.h"

#include <string>

#include "content/ui/UiBuilders.h"
#include "fight/hud/CharacterPortrait.h"
#include "fight/hud/CustomBattleGUI.h"
#include "fight/hud/GameplayAlert.h"
#include "fight/hud/GameplayBar.h"
#include "fight/hud/HeadFixer.h"
#include "fight/hud/TouchButtonAdapter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Material.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/fightengine/HitBoxesScript.h"
#include "platform/fightengine/TouchControlsRig.h"

namespace content {
namespace {

// The portrait material with its saturation, which the portrait copies for each picture.
engine::Material PortraitMaterial() {
    engine::Material material("UI/PortraitSaturation", "UI/Saturation");
    material.SetFloat(fight::CharacterPortrait::SaturationProperty, 1.0f);
    return material;
}

// A fighter's portrait: the display shows no health bar and no cross under it (the life bar
// says it all), so the layout has none.
fight::CharacterPortrait& Portrait(engine::GameObject& parent, const char* name, engine::Vector2 position,
                                   float size) {
    // The component joins the object before its two pictures exist, so its image fields are filled
    // at the end, once both children are made.
    engine::GameObject& object = parent.AddChild(name);
    Place(object, position, {size, size});
    auto& portrait = object.AddComponent<fight::CharacterPortrait>();
    engine::Image& background = AddImage(object, "Background", {0, 0}, {size, size}, "UI/PortraitFrame");
    background.SetMaterial(PortraitMaterial());
    // The picture takes nine tenths of the frame: at size 160 it is 144 wide, which leaves a rim
    // of 8 on each side. It has no sprite at this point, so the frame stands alone until one is
    // set.
    engine::Image& character = AddImage(object, "Character", {0, 0}, {size * 0.9f, size * 0.9f}, nullptr);
    character.SetMaterial(PortraitMaterial());
    portrait.backgroundImage = &background;
    portrait.characterImage = &character;
    return portrait;
}

// The frame image sits on the bar's own object and the fill on a child stretched over it. Only the
// fill is handed to GameplayBar, so the frame stays as built while the fill changes.
fight::GameplayBar& Bar(engine::GameObject& parent, const char* name, engine::Vector2 position,
                        engine::Vector2 size, const char* fillSprite) {
    engine::GameObject& object = parent.AddChild(name);
    Place(object, position, size);
    object.AddComponent<engine::Image>().SetSprite(engine::Sprite::Named("UI/GameplayBarFrame"));
    auto& bar = object.AddComponent<fight::GameplayBar>();
    engine::GameObject& fill = object.AddChild("Fill");
    Stretch(fill);
    auto& image = fill.AddComponent<engine::Image>();
    image.SetSprite(engine::Sprite::Named(fillSprite));
    bar.fill = &image;
    return bar;
}

// The animator and the label stay on the alert's object without being stored in a field here. The
// label starts empty, so nothing is readable before a text is set.
fight::GameplayAlert& Alert(engine::GameObject& parent, const char* name, engine::Vector2 position,
                            int fontSize) {
    engine::GameObject& object = parent.AddChild(name);
    Place(object, position, {900, 160});
    object.AddComponent<engine::Animator>();
    AddLabel(object, "Text", {0, 0}, {900, 160}, "", fontSize);
    return object.AddComponent<fight::GameplayAlert>();
}

}  // namespace

// Player 2's elements mirror player 1's by the sign of x. A life bar 700 wide centred at 430 ends
// at 780, exactly where the portrait begins (860 less half of 160), so widening either one means
// moving the other.
fightengine::BattleGUI& BuildBattleDisplay(engine::GameObject& host) {
    Stretch(host);
    auto& display = host.AddComponent<fight::CustomBattleGUI>();
    display.player1Portrait = &Portrait(host, "Player1Portrait", {-860, 440}, 160);
    display.player2Portrait = &Portrait(host, "Player2Portrait", {860, 440}, 160);
    // The game fights one against one: the layout has no tag-team portraits.
    display.player1LifeBar = &Bar(host, "Player1LifeBar", {-430, 470}, {700, 60}, "UI/LifeBarFill");
    display.player2LifeBar = &Bar(host, "Player2LifeBar", {430, 470}, {700, 60}, "UI/LifeBarFill");
    display.player1SpecialBar = &Bar(host, "Player1SpecialBar", {-560, -480}, {600, 40}, "UI/SpecialBarFill");
    display.player2SpecialBar = &Bar(host, "Player2SpecialBar", {560, -480}, {600, 40}, "UI/SpecialBarFill");
    display.timerText = &AddLabel(host, "Timer", {0, 460}, {180, 110}, "", 80);
    // AddButton hands back its label through this pointer; the pause caption is fixed, so nothing
    // uses it afterwards.
    engine::Text* pauseLabel = nullptr;
    AddButton(host, "PauseButton", {0, 350}, "II", &pauseLabel)
        .Bind(display, &fight::CustomBattleGUI::ShowPauseScreen);
    display.mainAlert = &Alert(host, "MainAlert", {0, 120}, 96);
    display.player1Alert = &Alert(host, "Player1Alert", {-560, 200}, 56);
    display.player2Alert = &Alert(host, "Player2Alert", {560, 200}, 56);
    return display;
}

void AddSpecialButtonTints(fightengine::TouchControlsRig& controls) {
    for (const char* name : {fight::CustomBattleGUI::SpecialButton, fight::CustomBattleGUI::UltimateButton}) {
        engine::GameObject* control = controls.FindControl(name);
        // A rig without one of the two controls is accepted: that button gets no tint and the
        // other is still handled.
        if (control == nullptr) continue;
        auto& adapter = control->AddChild("Tint").AddComponent<fight::TouchButtonAdapter>();
        // The adapter lives on the new "Tint" child, but the animator it follows belongs to the
        // control itself, hence the lookup on the parent.
        adapter.buttonAnimator = control->GetComponent<fightengine::ButtonSpriteAnimator>();
    }
}

void RegisterFighterTemplates() {
    // The heaviest builds look down at their opponents: their clips hold the head too high.
    struct Model {
        const char* name;
        float headAngle;
    };
    // The angles belong to the individual models. Another model that needs the fix takes one more
    // row here, and the loop registers it.
    static constexpr Model models[] = {{"Characters/Brannoc", -12.0f}, {"Characters/SableTor", -15.0f}};
    for (const Model& model : models) {
        // The builder captures this number by value, so each registered template keeps its own
        // angle, -12 for the first and -15 for the second, after the loop has moved on.
        const float angle = model.headAngle;
        engine::TemplateRegistry::Register(model.name, [angle](engine::GameObject& root) {
            fightengine::HitBoxesScript::Build(root);
            root.AddComponent<fight::HeadFixer>().angle = angle;
        });
    }
}

}  // namespace content
