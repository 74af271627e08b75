#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Color.h"
#include "platform/window/UiLayout.h"

struct SDL_Renderer;

namespace fightengine {
class Fighter;
class Match;
}  // namespace fightengine

namespace window {

// The light of the fight scene, as the game set it for the stage.
struct FightLook {
    engine::Color sky{0.45f, 0.62f, 0.85f, 1};
    engine::Color ambient{0, 0, 0, 0};  // all 0: the scene's default light
};

// Draws the running fight below the user interface: the sky, the stage's floor between its
// boundaries (darker beyond them) seen by a camera that follows and frames the two fighters,
// and both fighters as jointed figures in their heroes' colours,
// posed by their state and the frame of the move they perform, with a burst where a hit lands
// (warm) or is blocked (cold).
class FightPainter {
public:
    explicit FightPainter(SDL_Renderer* target) : renderer(target) {}

    // False, with nothing drawn, when no fight scene is loaded or no game has been set up in it.
    bool Draw(engine::Engine& engine, const ScreenBox& view, const FightLook& look);

    // The floor between the stage's boundaries before the stage's light falls on it; the
    // fighters' colours are lit by the same light, so what the floor shows tells it.
    static constexpr engine::Color FloorColor{0.42f, 0.36f, 0.28f, 1};

    // A hero's colour: one of its name, so the two sides of a fight differ.
    static engine::Color HeroColorOf(const std::string& characterName);
    // Where the fight's stage lies in a view as the camera frames the fighters now: the floor's
    // top, and screen x of a stage position.
    struct Placement {
        float floorY = 0;
        float pixelsPerUnit = 1;
        float originX = 0;  // screen x of stage position 0
        float ScreenX(float position) const { return originX + position * pixelsPerUnit; }
    };
    static Placement PlaceStage(const fightengine::Match& match, const ScreenBox& view);

private:
    void DrawFighter(const fightengine::Fighter& fighter, const Placement& placement, engine::Color light,
                     std::int64_t frame);
    void Segment(float x0, float y0, float x1, float y1, float thickness, engine::Color color);
    void Disc(float x, float y, float radius, engine::Color color);
    void Burst(float x, float y, float radius, engine::Color color);

    SDL_Renderer* renderer;
};

}  // namespace window
