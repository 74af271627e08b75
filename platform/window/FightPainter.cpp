/*
 * Paints the current fight with SDL as simple shapes, working out the whole picture anew from the
 * match on each call. Draw finds the fight, lets PlaceStage choose the camera, fills sky and
 * floor, and then has DrawFighter pose each figure from its state, move and frame. Figures are
 * built from Segment, Disc and Burst, which send triangles to the shared renderer. Later shapes
 * cover earlier ones, so the order of the calls is the depth order. Screen y grows downward, so
 * subtracting from y raises a point.
 */
#include "platform/window/FightPainter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/fightengine/FightEngine.h"
#include "platform/fightengine/FightRoot.h"
#include "platform/fightengine/Match.h"
#include "platform/window/UiRenderer.h"

namespace window {

namespace {

constexpr float Pi = 3.14159265f;
// A fighter's height in stage units; the stage shows a unit of margin beyond each boundary.
constexpr float FigureHeight = 1.9f;
constexpr float Margin = 1.0f;
// The view follows the fighters: it spans their distance and this much room beside each, and never
// less than the narrowest span, so that a figure stands a third of the view high.
constexpr float CameraRoom = 3.5f;
constexpr float NarrowestSpan = 12.0f;

// Clamping first keeps a value such as 1.3 at 255 instead of wrapping round in the byte; 0.5 gives
// 127.5, which rounds to 128.
std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Multiplies channel by channel, so light can darken or tint a surface; the surface's own alpha is
// kept.
engine::Color Lit(engine::Color color, engine::Color light) {
    return {color.r * light.r, color.g * light.g, color.b * light.b, color.a};
}

// How far a move has come: rising through its start-up, 1 while active, falling in recovery.
float Extension(const fightengine::Fighter& fighter) {
    const fightengine::MoveInfo* move = fighter.CurrentMove();
    if (!move) return 0;
    const int at = fighter.MoveFrame();
    // With 4 start-up frames, frames 0 to 3 give 0.2, 0.4, 0.6 and 0.8, so the first frame already
    // shows movement and 1 is left for the active frames.
    if (at < move->startUpFrames)
        return static_cast<float>(at + 1) / static_cast<float>(move->startUpFrames + 1);
    if (at < move->startUpFrames + move->activeFrames) return 1;
    // With 4 recovery frames this falls 0.8, 0.6, 0.4, 0.2. The added 1 keeps the divisor above
    // zero for a move without recovery, and the maximum holds the result at 0 if the frame runs
    // past the end.
    const int recovery = at - move->startUpFrames - move->activeFrames;
    return std::max(0.0f,
                    1 - static_cast<float>(recovery + 1) / static_cast<float>(move->recoveryFrames + 1));
}

}  // namespace

// The prefix makes the key differ from the bare name, so a fighter's colour is looked up apart
// from a panel's of the same name.
engine::Color FightPainter::HeroColorOf(const std::string& characterName) {
    return UiRenderer::PanelColorOf("hero:" + characterName);
}

// Chooses how many stage units the view spans and where its centre lies, then turns both into a
// scale and an origin in pixels.
FightPainter::Placement FightPainter::PlaceStage(const fightengine::Match& match, const ScreenBox& view) {
    const fightengine::StageSlot& stage = match.Stage();
    // The two boundaries may come in either order, so the smaller one is taken as the left.
    const float left = std::min(stage.leftBoundary, stage.rightBoundary) - Margin;
    const float right = std::max(stage.leftBoundary, stage.rightBoundary) + Margin;
    const float whole = std::max(right - left, 1.0f);
    // Between the fighters, no further out than the stage's margins: a wall is seen when a
    // fighter nears it.
    const float first = match.GetFighter(1).Character().position;
    const float second = match.GetFighter(2).Character().position;
    // Fighters at 6 and 9 need 3 + 7 = 10 units, which is raised to the narrowest span of 12. On a
    // stage smaller than that the lower limit becomes the whole stage, since std::clamp requires
    // its lower limit not to exceed the upper.
    const float span =
        std::clamp(std::abs(second - first) + 2 * CameraRoom, std::min(NarrowestSpan, whole), whole);
    // Keeps the view inside the margins. With boundaries -10 and 10 the stage runs from -11 to 11;
    // a span of 12 and a midpoint of 7.5 give a centre of 5, so the view ends exactly at 11.
    const float centre = std::clamp((first + second) / 2, left + span / 2, right - span / 2);
    Placement placement;
    placement.pixelsPerUnit = view.width / span;
    // The screen x of stage position 0, chosen so that the centre falls in the middle of the view.
    // A view 1200 wide at x 0, with span 12 and centre 5, has 100 pixels per unit and an origin of
    // 600 - 500 = 100.
    placement.originX = view.x + view.width / 2 - centre * placement.pixelsPerUnit;
    placement.floorY = view.y + view.height * 0.8f;
    return placement;
}

// Returns false without painting when there is no fight service, no current fight or no loaded
// match, so the caller can tell that the view is still untouched.
bool FightPainter::Draw(engine::Engine& engine, const ScreenBox& view, const FightLook& look) {
    const auto* fights = engine.FindService<fightengine::FightEngine>();
    const fightengine::FightRoot* fight = fights ? fights->CurrentFight() : nullptr;
    if (!fight || !fight->GetMatch().IsLoaded()) return false;
    const fightengine::Match& match = fight->GetMatch();
    const Placement placement = PlaceStage(match, view);
    // An ambient light with no positive channel is taken as no lighting at all and shown at full
    // brightness, not as the darkest light.
    const bool unlit = look.ambient.r <= 0 && look.ambient.g <= 0 && look.ambient.b <= 0;
    // Each channel is lifted to between 0.55 and 1 for ambient values from 0 to 1, so figures stay
    // visible in a dark scene; 0.5 gives 0.775.
    const engine::Color light =
        unlit ? engine::Color::white()
              : engine::Color{0.55f + 0.45f * look.ambient.r, 0.55f + 0.45f * look.ambient.g,
                              0.55f + 0.45f * look.ambient.b, 1};

    // Opacity is judged after rounding to a byte, so an alpha just under 1 also skips blending.
    auto fill = [this](float x, float y, float w, float h, engine::Color color) {
        SDL_SetRenderDrawBlendMode(renderer,
                                   Channel(color.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, Channel(color.r), Channel(color.g), Channel(color.b),
                               Channel(color.a));
        const SDL_FRect rect{x, y, w, h};
        SDL_RenderFillRectF(renderer, &rect);
    };
    fill(view.x, view.y, view.width, placement.floorY - view.y, look.sky);
    // A paler band toward the horizon.
    const engine::Color horizon = engine::Color::Lerp(look.sky, engine::Color::white(), 0.35f);
    // Covers the lowest part of the sky, down to the floor line, so it has to follow the sky fill.
    fill(view.x, placement.floorY - view.height * 0.08f, view.width, view.height * 0.08f, horizon);
    const fightengine::StageSlot& stage = match.Stage();
    // The boundaries' screen places, kept to the view: the camera often sees neither.
    const float leftX = std::clamp(placement.ScreenX(std::min(stage.leftBoundary, stage.rightBoundary)),
                                   view.x, view.x + view.width);
    // The lower limit is leftX, not the view's edge, so the floor's width below cannot become
    // negative.
    const float rightX = std::clamp(placement.ScreenX(std::max(stage.leftBoundary, stage.rightBoundary)),
                                    leftX, view.x + view.width);
    const float floorHeight = view.y + view.height - placement.floorY;
    const engine::Color floor = Lit(FloorColor, light);
    const engine::Color beyond = Lit({0.22f, 0.19f, 0.15f, 1}, light);
    // When a boundary lies outside the view its screen place is clamped to the edge, and the strip
    // beyond it gets width 0.
    fill(view.x, placement.floorY, leftX - view.x, floorHeight, beyond);
    fill(rightX, placement.floorY, view.x + view.width - rightX, floorHeight, beyond);
    fill(leftX, placement.floorY, rightX - leftX, floorHeight, floor);
    // A lighter edge along the top of the floor, at least 2 pixels high so that it survives in a
    // small view.
    fill(leftX, placement.floorY, rightX - leftX, std::max(2.0f, floorHeight * 0.04f),
         Lit({0.55f, 0.48f, 0.38f, 1}, light));

    // Player 2 is painted second and so covers player 1 where they overlap.
    for (int player = 1; player <= 2; ++player)
        DrawFighter(match.GetFighter(player), placement, light, match.Frame());
    return true;
}

// Sizes are fractions of the figure's height in pixels and sideways offsets are multiplied by
// facing, so one set of numbers serves both directions and every zoom. The parts go from back to
// front: legs, torso, head, arms, flash.
void FightPainter::DrawFighter(const fightengine::Fighter& fighter, const Placement& placement,
                               engine::Color light, std::int64_t frame) {
    using fightengine::CharacterState;
    const fightengine::CharacterRecord& record = fighter.Character();
    const float unit = placement.pixelsPerUnit * FigureHeight;  // the figure's height in pixels
    const float facing = record.facing >= 0 ? 1.0f : -1.0f;
    const float x = placement.ScreenX(record.position);
    // The record's height lifts the feet off the floor line, and the rest of the figure is
    // measured from here.
    const float ground = placement.floorY - record.height * placement.pixelsPerUnit;
    const engine::Color body = Lit(HeroColorOf(record.characterName), light);
    const engine::Color limb = {body.r * 0.8f, body.g * 0.8f, body.b * 0.8f, 1};
    const float thickness = unit * 0.07f;

    if (record.state == CharacterState::KnockedOut) {
        // Lying on the floor, head away from the opponent.
        const float y = placement.floorY - thickness;
        Segment(x + facing * unit * 0.1f, y, x - facing * unit * 0.45f, y, thickness * 1.6f, body);
        Segment(x + facing * unit * 0.1f, y, x + facing * unit * 0.55f, y, thickness, limb);
        Disc(x - facing * unit * 0.58f, y - thickness * 0.3f, unit * 0.11f, body);
        return;
    }

    float hipHeight = unit * 0.5f;
    float lean = 0;  // radians, positive toward the back
    if (record.state == CharacterState::Crouching) hipHeight = unit * 0.3f;
    if (record.state == CharacterState::HitStun) lean = 0.35f;
    const float hipX = x;
    const float hipY = ground - hipHeight;
    const float torso = unit * 0.32f;
    // Upright, the neck is straight above the hips. A lean of 0.35 moves it back by about 0.11 of
    // the figure's height and lowers it from 0.32 to about 0.30 above them.
    const float neckX = hipX - facing * std::sin(lean) * torso;
    const float neckY = hipY - std::cos(lean) * torso;

    // Legs: a stride while walking, tucked in the air, one kicking out during a kick.
    const float extension = record.state == CharacterState::Attacking ? Extension(fighter) : 0;
    const fightengine::MoveInfo* move = fighter.CurrentMove();
    // Without a current move this is false, so an attacking fighter then takes the punching pose
    // with no extension.
    const bool kick = move && move->inputButton % 2 == 0;  // the even buttons kick
    float stride = unit * 0.12f;
    // The sine turns negative for half of its cycle of about 25 frames, which makes the legs
    // change places. It follows the match's frame, so the walk stands still when that does.
    if (record.state == CharacterState::Walking)
        stride = unit * 0.16f * std::sin(static_cast<float>(frame) * 0.25f);
    const float legLength = hipHeight;
    // A positive foot offset points toward the opponent's side as given by facing, and lift raises
    // the foot from the ground.
    auto leg = [&](float footOffset, float lift) {
        const float footX = hipX + facing * footOffset;
        const float footY = ground - lift;
        const float kneeX = (hipX + footX) / 2 + facing * unit * 0.05f;
        // The knee sits halfway between hip and foot, a little forward. With the hips as low as in
        // a crouch it is also raised, so the leg looks folded rather than short.
        const float kneeY = (hipY + footY) / 2 - (hipHeight < unit * 0.4f ? unit * 0.08f : 0.0f);
        Segment(hipX, hipY, kneeX, kneeY, thickness, limb);
        Segment(kneeX, kneeY, footX, footY, thickness, limb);
    };
    if (record.state == CharacterState::Jumping) {
        leg(unit * 0.12f, unit * 0.12f);
        leg(-unit * 0.08f, unit * 0.08f);
    } else if (kick && extension > 0) {
        leg(-unit * 0.12f, 0);
        // At extension 1 the foot is a full leg length ahead and slightly above the hip; at 0.5 it
        // is 0.65 of a leg ahead and about a third of a leg below the hip.
        const float footX = hipX + facing * legLength * (0.3f + 0.7f * extension);
        const float footY = hipY - legLength * 0.15f * extension + legLength * (1 - extension) * 0.8f;
        Segment(hipX, hipY, footX, footY, thickness * 1.1f, limb);
    } else {
        leg(stride, 0);
        leg(-stride, 0);
    }

    Segment(hipX, hipY, neckX, neckY, thickness * 1.7f, body);
    Disc(neckX - facing * std::sin(lean) * unit * 0.1f, neckY - unit * 0.11f, unit * 0.1f, body);

    // Arms: a guard, raised to block, one punching out during a punch.
    const float shoulderX = neckX;
    const float shoulderY = neckY + unit * 0.04f;
    const float armLength = unit * 0.3f;
    // A reach of 1 stretches the arm: the bend terms vanish and the elbow lies halfway on a
    // straight line to the hand. Toward 0 the hand comes in to half the arm's length and the elbow
    // drops. Returns the hand's place, which the block flash needs.
    auto arm = [&](float angle, float reach) {
        // angle 0 points forward, positive upward.
        const float elbowX = shoulderX + facing * std::cos(angle - 0.6f * (1 - reach)) * armLength * 0.5f;
        const float elbowY = shoulderY - std::sin(angle - 0.6f * (1 - reach)) * armLength * 0.5f +
                             armLength * 0.2f * (1 - reach);
        const float handX = shoulderX + facing * std::cos(angle) * armLength * (0.5f + 0.5f * reach);
        const float handY = shoulderY - std::sin(angle) * armLength * (0.5f + 0.5f * reach);
        Segment(shoulderX, shoulderY, elbowX, elbowY, thickness * 0.9f, limb);
        Segment(elbowX, elbowY, handX, handY, thickness * 0.9f, limb);
        return std::array<float, 2>{handX, handY};
    };
    std::array<float, 2> front{};
    if (record.state == CharacterState::Blocking) {
        // The rear arm is drawn first so the front one covers it, and its hand position is not
        // needed.
        arm(1.1f, 0.3f);
        front = arm(1.3f, 0.2f);
    } else if (record.state == CharacterState::Attacking && !kick) {
        arm(0.6f, 0.2f);
        front = arm(0.1f, extension);
    } else if (record.state == CharacterState::HitStun) {
        arm(-0.6f, 0.5f);
        front = arm(-0.9f, 0.6f);
    } else {
        arm(0.5f, 0.25f);
        front = arm(0.8f, 0.3f);
    }

    // The flashes: a hit shows on the one hit, a block in front of the guard.
    const fightengine::Fighter* opponent = fighter.Opponent();
    if (record.state == CharacterState::HitStun)
        Burst(neckX, (neckY + hipY) / 2, unit * 0.16f, {1.0f, 0.85f, 0.2f, 0.9f});
    else if (record.state == CharacterState::Blocking && opponent && opponent->InActiveFrames())
        Burst(front[0] + facing * unit * 0.05f, front[1], unit * 0.13f, {0.55f, 0.85f, 1.0f, 0.9f});
}

// Draws a thick line as a rectangle, with a disc at both ends so that neighbouring limbs meet in a
// round joint.
void FightPainter::Segment(float x0, float y0, float x1, float y1, float thickness, engine::Color color) {
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    // The minimum avoids dividing by zero when both ends coincide; the rectangle then collapses
    // and the discs leave a dot.
    const float length = std::max(std::sqrt(dx * dx + dy * dy), 1e-3f);
    const float nx = -dy / length * thickness / 2;
    const float ny = dx / length * thickness / 2;
    const SDL_Color tint{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    // The corners lie half the thickness to either side of the line. From (0,0) to (10,0) with
    // thickness 4 the offset is (0,2), which puts them at y 2 and y -2.
    const std::array<SDL_Vertex, 4> quad{
        SDL_Vertex{{x0 + nx, y0 + ny}, tint, {0, 0}}, SDL_Vertex{{x1 + nx, y1 + ny}, tint, {0, 0}},
        SDL_Vertex{{x1 - nx, y1 - ny}, tint, {0, 0}}, SDL_Vertex{{x0 - nx, y0 - ny}, tint, {0, 0}}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static constexpr std::array<int, 6> Indices{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, quad.data(), 4, Indices.data(), 6);
    Disc(x0, y0, thickness / 2, color);
    Disc(x1, y1, thickness / 2, color);
}

// Approximates the circle by a fan of 16 triangles around vertex 0, the centre; the rim uses
// vertices 1 to 16.
void FightPainter::Disc(float x, float y, float radius, engine::Color color) {
    constexpr int Sides = 16;
    const SDL_Color tint{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    std::array<SDL_Vertex, Sides + 1> fan{};
    std::array<int, Sides * 3> indices{};
    fan[0] = {{x, y}, tint, {0, 0}};
    for (int i = 0; i < Sides; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / Sides;
        fan[static_cast<size_t>(i) + 1] = {
            {x + radius * std::cos(angle), y + radius * std::sin(angle)}, tint, {0, 0}};
        indices[static_cast<size_t>(i) * 3] = 0;
        indices[static_cast<size_t>(i) * 3 + 1] = i + 1;
        // The remainder closes the fan: for the last side, i = 15, the next rim vertex is 16 % 16
        // + 1 = 1.
        indices[static_cast<size_t>(i) * 3 + 2] = (i + 1) % Sides + 1;
    }
    SDL_RenderGeometry(renderer, nullptr, fan.data(), Sides + 1, indices.data(), Sides * 3);
}

void FightPainter::Burst(float x, float y, float radius, engine::Color color) {
    // An eight-pointed star.
    constexpr int Points = 16;
    const SDL_Color tint{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
    std::array<SDL_Vertex, Points + 1> fan{};
    std::array<int, Points * 3> indices{};
    fan[0] = {{x, y}, tint, {0, 0}};
    for (int i = 0; i < Points; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / Points;
        // Even rim points are the tips and odd ones the notches, so 16 points make eight tips. An
        // odd number of points would put two tips side by side where the fan closes.
        const float r = i % 2 == 0 ? radius : radius * 0.45f;
        fan[static_cast<size_t>(i) + 1] = {{x + r * std::cos(angle), y + r * std::sin(angle)}, tint, {0, 0}};
        indices[static_cast<size_t>(i) * 3] = 0;
        indices[static_cast<size_t>(i) * 3 + 1] = i + 1;
        indices[static_cast<size_t>(i) * 3 + 2] = (i + 1) % Points + 1;
    }
    SDL_RenderGeometry(renderer, nullptr, fan.data(), Points + 1, indices.data(), Points * 3);
}

}  // namespace window
