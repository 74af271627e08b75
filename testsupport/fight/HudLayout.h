/*
 * Each helper adds a named child to the parent, puts the widget's components on it and returns the
 * widget by reference, so a caller can keep its address. The bar and the portrait also get their
 * part pointers filled in here, with FillImage supplying the pictures. BuildDisplay assembles the
 * whole display from these pieces.
 */
#pragma once

// The battle display's widgets laid out as the fight scene's content lays them out, reduced to
// what the code drives.

#include "fight/hud/CharacterPortrait.h"
#include "fight/hud/GameplayAlert.h"
#include "fight/hud/GameplayBar.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace hudtest {

inline engine::Image& FillImage(engine::GameObject& parent, const char* name) {
    engine::GameObject& object = parent.AddChild(name);
    object.AddComponent<engine::RectTransform>();
    return object.AddComponent<engine::Image>();
}

inline fight::GameplayBar& Bar(engine::GameObject& parent, const char* name) {
    engine::GameObject& object = parent.AddChild(name);
    auto& bar = object.AddComponent<fight::GameplayBar>();
    bar.fill = &FillImage(object, "Fill");
    return bar;
}

inline fight::GameplayAlert& Alert(engine::GameObject& parent, const char* name) {
    engine::GameObject& object = parent.AddChild(name);
    // The animator and the text child are in place before the alert component is added; none of
    // the alert's own fields is set here, unlike those of the bar and the portrait.
    object.AddComponent<engine::Animator>();
    object.AddChild("Text").AddComponent<engine::Text>();
    return object.AddComponent<fight::GameplayAlert>();
}

inline fight::CharacterPortrait& Portrait(engine::GameObject& parent, const char* name) {
    engine::GameObject& object = parent.AddChild(name);
    auto& portrait = object.AddComponent<fight::CharacterPortrait>();
    portrait.backgroundImage = &FillImage(object, "Background");
    portrait.characterImage = &FillImage(object, "Character");
    engine::GameObject& bar = object.AddChild("HealthBar");
    // The health bar is held as a game object and its fill as a rect transform, with no image on
    // either.
    portrait.healthBar = &bar;
    portrait.healthBarFill = &bar.AddChild("Fill").AddComponent<engine::RectTransform>();
    portrait.crossOutImage = &FillImage(object, "CrossOut");
    return portrait;
}

}  // namespace hudtest
