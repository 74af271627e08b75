/*
 * Draws a whole frame onto an SDL renderer, either one handed in or a software one over a surface
 * in memory. DrawFrame clears to black, paints the fight into a centred box, then rebuilds the
 * interface layout and draws it on top. Presenting is left to the caller.
 */
#include "platform/window/FrameDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "utility/Exceptions.h"

namespace window {

FrameDrawer::FrameDrawer(SDL_Renderer* target) : renderer(target), ui(target), fight(target) {}

// The smaller ratio makes the view fit both ways, and the leftover is split evenly into bars. With
// a 16:9 reference, a 1600 by 1200 screen gives a 1600 by 900 view at y 150.
ScreenBox FrameDrawer::FightView(int width, int height) {
    const float scale = std::min(static_cast<float>(width) / UiLayout::DefaultReferenceSize.x,
                                 static_cast<float>(height) / UiLayout::DefaultReferenceSize.y);
    const float viewWidth = UiLayout::DefaultReferenceSize.x * scale;
    const float viewHeight = UiLayout::DefaultReferenceSize.y * scale;
    return {(static_cast<float>(width) - viewWidth) / 2, (static_cast<float>(height) - viewHeight) / 2,
            viewWidth, viewHeight};
}

void FrameDrawer::DrawFrame(engine::Engine& engine, int width, int height) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    fight.Draw(engine, FightView(width, height), fightLook ? fightLook() : FightLook{});
    layout.Build(engine, width, height);
    ui.Draw(layout);
}

Picture ReadPixels(SDL_Renderer* renderer, int width, int height) {
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.channels = 3;
    picture.pixels.resize(static_cast<size_t>(width) * height * 3);
    // Rows are packed without padding, so the pitch is exactly three bytes times the width.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, picture.pixels.data(), width * 3) != 0)
        return {};
    return picture;
}

OffscreenFrame::OffscreenFrame(int frameWidth, int frameHeight) : width(frameWidth), height(frameHeight) {
    if (width <= 0 || height <= 0) throw utility::ArgumentOutOfRangeException("width");
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        const std::string reason = SDL_GetError();
        // The destructor does not run when a constructor throws, so the surface has to be released
        // here.
        if (surface) SDL_FreeSurface(surface);
        throw utility::InvalidOperationException("no software renderer: " + reason);
    }
    drawer = std::make_unique<FrameDrawer>(renderer);
}

OffscreenFrame::~OffscreenFrame() {
    // The drawer uses the renderer and the renderer draws on the surface, so they go in that
    // order.
    drawer.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

void OffscreenFrame::Render(engine::Engine& engine) {
    drawer->DrawFrame(engine, width, height);
    SDL_RenderPresent(renderer);
}

Picture OffscreenFrame::Capture() const {
    return ReadPixels(renderer, width, height);
}

}  // namespace window
