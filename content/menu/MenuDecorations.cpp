/*
 * Builds one root object with three children, sets where each stands and gives each a motion
 * component whose settings are filled in once. Nothing moves in this code itself; the caller gets
 * the root by reference.
 */
#include "content/menu/MenuDecorations.h"

#include "interface/scene/AutoOscillate.h"
#include "interface/scene/AutoPositionSine.h"
#include "interface/scene/AutoRotate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace content {

engine::GameObject& BuildMenuDecorations() {
    engine::GameObject& root = engine::Engine::Current().CreateGameObject("MenuDecorations");

    engine::GameObject& emblem = root.AddChild("FloatingEmblem");
    emblem.transform().SetPosition({-3.0f, 1.6f, 6.0f});
    auto& floating = emblem.AddComponent<interface::AutoPositionSine>();
    floating.axis = ui::TransformAxis::Y;
    // Repeats the y of 1.6 given to SetPosition above. Change the two together, or the emblem's
    // placed height and the centre of its motion disagree.
    floating.centerPosition = 1.6f;
    floating.amplitude = 0.15f;
    floating.frequency = 1.5f;

    engine::GameObject& ring = root.AddChild("TurningRing");
    ring.transform().SetPosition({3.0f, 0.2f, 7.0f});
    // A quarter turn a second.
    ring.AddComponent<interface::AutoRotate>().revolutionsPerSecond = {0.0f, 0.25f, 0.0f};

    engine::GameObject& lantern = root.AddChild("SwayingLantern");
    lantern.transform().SetPosition({2.2f, 2.4f, 5.5f});
    auto& sway = lantern.AddComponent<interface::AutoOscillate>();
    sway.axis = ui::TransformAxis::Z;
    sway.amplitude = 6.0f;
    sway.frequency = 1.2f;
    // Out of step with the emblem, so the two never move together.
    sway.offset = 1.0f;
    return root;
}

}  // namespace content
