#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The main menu's decorative scene objects, behind the menu's canvas and beside the hero
// previews: an emblem that floats up and down, a ring that turns and a lantern that sways. Their
// motion helpers run in the game loop on game time.
//   MenuDecorations/FloatingEmblem   AutoPositionSine on the world's y
//   MenuDecorations/TurningRing      AutoRotate about its own y
//   MenuDecorations/SwayingLantern   AutoOscillate about the world's z
engine::GameObject& BuildMenuDecorations();

}  // namespace content
