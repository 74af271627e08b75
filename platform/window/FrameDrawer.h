#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/window/FightPainter.h"
#include "platform/window/Picture.h"
#include "platform/window/UiLayout.h"
#include "platform/window/UiRenderer.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace window {

// One frame of the game on an SDL renderer: black bars, the fight of a loaded fight scene, then
// every canvas's user interface in sorting order (the battle display lies over the fight). The layout it drew
// is kept, so a pointer is tested against what was seen.
class FrameDrawer {
public:
    explicit FrameDrawer(SDL_Renderer* target);

    void DrawFrame(engine::Engine& engine, int width, int height);
    const UiLayout& Layout() const { return layout; }
    UiRenderer& Ui() { return ui; }
    // Where the fight's sky and light come from (the game's stage); the default look without it.
    void SetFightLook(std::function<FightLook()> source) { fightLook = std::move(source); }
    // The 16:9 part of a screen that the fight fills.
    static ScreenBox FightView(int width, int height);

private:
    SDL_Renderer* renderer;
    UiLayout layout;
    UiRenderer ui;
    FightPainter fight;
    std::function<FightLook()> fightLook;
};

// The renderer's pixels as a 24-bit picture; an empty picture when they cannot be read.
Picture ReadPixels(SDL_Renderer* renderer, int width, int height);

// A frame drawn without a window: SDL's software renderer on a surface in memory. Tests render
// to it; a headless game takes its screenshots with it.
class OffscreenFrame {
public:
    OffscreenFrame(int width, int height);
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    void Render(engine::Engine& engine);
    // The last rendered frame, 24-bit.
    Picture Capture() const;
    const UiLayout& Layout() const { return drawer->Layout(); }
    FrameDrawer& Drawer() { return *drawer; }

private:
    int width;
    int height;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<FrameDrawer> drawer;
};

}  // namespace window
