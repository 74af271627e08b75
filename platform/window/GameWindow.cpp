/*
 * Opens an SDL window, draws the game into it and routes input to the engine. PumpEvents hands
 * events to Handle, which scales mouse positions to output pixels before the pointer methods test
 * them against the last drawn layout. A pointer going down either holds a fight control, kept in
 * heldTouch, or is remembered in pressed until it lifts. Keys go to the fight's rigs, the back
 * buttons or the full-screen switch. Presses and releases on the interface count only once Present
 * has drawn a frame. The capture classes at the end save a frame as PNG.
 */
#include "platform/window/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UiDriver.h"
#include "platform/fightengine/TouchControlsRig.h"

// The desktop bus library that SDL's video opens keeps a buffer for the life of the process;
// the leak checker of the sanitizer builds is told so (a build without it never calls this).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace window {

namespace {

// SDL's video is opened once per window of the process.
int videoUsers = 0;

// These are keycodes, not scancodes, so the letters follow the player's keyboard layout rather
// than fixed key positions. A key without a role in the fight gives nullopt, which the caller
// ignores.
std::optional<fightengine::Key> FightKey(int keycode) {
    using fightengine::Key;
    switch (keycode) {
        case SDLK_LEFT:
        case SDLK_a:
            return Key::Left;
        case SDLK_RIGHT:
        case SDLK_d:
            return Key::Right;
        case SDLK_UP:
        case SDLK_w:
            return Key::Up;
        case SDLK_DOWN:
        case SDLK_s:
            return Key::Down;
        case SDLK_z:
        case SDLK_j:
            return Key::Button1;
        case SDLK_x:
        case SDLK_k:
            return Key::Button2;
        case SDLK_c:
        case SDLK_l:
            return Key::Button3;
        case SDLK_v:
        case SDLK_i:
            return Key::Button4;
        default:
            return std::nullopt;
    }
}

}  // namespace

utility::Result<std::unique_ptr<GameWindow>> GameWindow::Open(const WindowOptions& options) {
    // A window needs a desktop to show on; SDL's other drivers (the console's, offscreen ones) would
    // open one nobody sees.
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display, the same as one that is missing.
    if ((!x11 || !*x11) && (!wayland || !*wayland)) return utility::Fail("no display (DISPLAY is not set)");
    // SDL reads the driver hint while it initialises video, so it is set before that and only for
    // the first window.
    if (videoUsers == 0) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    if (videoUsers == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return utility::Fail(std::string("no display: ") + SDL_GetError());
    // Counted before the window object exists, because that object's destructor takes the count
    // down again. The failure returns below rely on this: dropping the half-built window destroys
    // what it has and undoes the count.
    ++videoUsers;
    std::unique_ptr<GameWindow> made(new GameWindow());
    made->fullScreen = options.fullScreen;
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    made->sdlWindow = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       std::max(1, options.width), std::max(1, options.height), flags);
    if (!made->sdlWindow) return utility::Fail(std::string("cannot open a window: ") + SDL_GetError());
    // SDL's software renderer: it draws a frame in about a millisecond, looks the same on every
    // machine, and loads no graphics driver (a driver's own allocations outlive SDL's quit).
    // The window's own frame buffer (shared memory on X11), not one behind a graphics driver.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    made->renderer = SDL_CreateRenderer(made->sdlWindow, -1, SDL_RENDERER_SOFTWARE);
    if (!made->renderer) return utility::Fail(std::string("cannot draw in the window: ") + SDL_GetError());
    made->drawer = std::make_unique<FrameDrawer>(made->renderer);
    // Width and height start at 0, so the real output size is fetched before anyone asks for it.
    made->RefreshSize();
    return made;
}

// Also runs for a window whose opening failed halfway, hence the null checks. The drawer goes
// before the renderer it draws with, and the renderer before its window.
GameWindow::~GameWindow() {
    drawer.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (sdlWindow) SDL_DestroyWindow(sdlWindow);
    // The last window shuts SDL down whole: its video also opened helpers (the desktop bus) that
    // only a full quit closes.
    if (--videoUsers == 0) SDL_Quit();
}

// Takes the size from the renderer's output, in pixels, not from the window, in points. When the
// query fails or reports an empty area, the last good size stays, so later drawing and scaling
// never work with zero after a first success.
void GameWindow::RefreshSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) == 0 && w > 0 && h > 0) {
        width = w;
        height = h;
    }
}

void GameWindow::SetFullScreen(bool on) {
    if (SDL_SetWindowFullscreen(sdlWindow, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        engine::Log::Warning(std::string("[Window] Cannot switch full screen: ") + SDL_GetError());
        return;
    }
    // Set only once SDL has agreed, so after a failed switch the flag still tells the actual mode
    // and the next toggle tries the same change again.
    fullScreen = on;
    RefreshSize();
}

void GameWindow::PumpEvents(engine::Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(engine, event);
}

void GameWindow::Handle(engine::Engine& engine, const SDL_Event& event) {
    // Window coordinates are in points; the renderer's output may have more pixels (high DPI).
    auto toPixels = [this](int x, int y, float& px, float& py) {
        int points = 0, pointsHigh = 0;
        SDL_GetWindowSize(sdlWindow, &points, &pointsHigh);
        // For example, in a window 1280 points wide with 2560 pixels of output, x 100 becomes 200.
        // A window without extent gives 0 instead of dividing by zero.
        px = points > 0 ? static_cast<float>(x) * static_cast<float>(width) / static_cast<float>(points)
                        : 0.0f;
        py = pointsHigh > 0
                 ? static_cast<float>(y) * static_cast<float>(height) / static_cast<float>(pointsHigh)
                 : 0.0f;
    };
    float x = 0, y = 0;
    switch (event.type) {
        case SDL_QUIT:
            engine.application().quitRequested = true;
            break;
        case SDL_WINDOWEVENT:
            // SDL sends this event for changes made by the program as well as by the user, so one
            // case covers both.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshSize();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            toPixels(event.button.x, event.button.y, x, y);
            PointerDown(engine, x, y);
            break;
        case SDL_MOUSEMOTION:
            toPixels(event.motion.x, event.motion.y, x, y);
            PointerMoved(x, y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            toPixels(event.button.x, event.button.y, x, y);
            PointerUp(engine, x, y);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Key(engine, event.key.keysym.sym, event.type == SDL_KEYDOWN, event.key.repeat != 0,
                event.key.keysym.mod);
            break;
        default:
            break;
    }
}

// Looks first for a fight control, walking from the topmost element up through its parents, since
// the pointer may land on a child such as a label inside the button. Only when none takes the
// pointer is an ordinary press begun, and that has no effect until PointerUp.
void GameWindow::PointerDown(engine::Engine& engine, float x, float y) {
    if (!drawnOnce) return;
    const UiLayout& layout = drawer->Layout();
    const UiElement* hit = layout.RaycastTop(x, y);
    if (hit && hit->object->IsAlive()) {
        // The fight's own controls answer at once and are held.
        for (engine::GameObject* at = hit->object; at; at = at->parent()) {
            if (auto* button = at->GetComponent<fightengine::TouchButton>()) {
                // A control that is out of reach ends the walk, and the pointer is then treated as
                // an ordinary press.
                if (!engine::UiDriver(engine).CanReach(*at)) break;
                button->Press();
                heldTouch = button;
                return;
            }
            if (auto* stick = at->GetComponent<fightengine::TouchStick>()) {
                if (!engine::UiDriver(engine).CanReach(*at)) break;
                heldTouch = stick;
                // The box is remembered at the press, so the stick's centre and range stay fixed
                // during the hold even though the layout is rebuilt with each frame.
                if (const UiElement* element = layout.ElementOf(*at)) heldBox = element->box;
                // Applies the position of the press itself, so the stick leans at once without
                // waiting for a movement.
                PointerMoved(x, y);
                return;
            }
        }
    }
    engine::GameObject* target = layout.PressTarget(x, y);
    pressed = target;
}

// Turns the pointer's offset from the centre of the held box into axes from -1 to 1. With a 200 by
// 200 box centred at (300, 500), a pointer at (350, 400) gives x 0.5 and y 1. Screen y grows
// downwards, so its subtraction is reversed to make up positive. Does nothing unless a stick is
// held.
void GameWindow::PointerMoved(float x, float y) {
    auto* stick = dynamic_cast<fightengine::TouchStick*>(heldTouch.Get());
    if (!stick) return;
    // Half the shorter side is full deflection; the floor of 1 keeps an empty box from dividing by
    // zero.
    const float half = std::max(1.0f, std::min(heldBox.width, heldBox.height) / 2);
    stick->SetAxis(std::clamp((x - heldBox.CenterX()) / half, -1.0f, 1.0f),
                   std::clamp((heldBox.CenterY() - y) / half, -1.0f, 1.0f));
}

// A held fight control is let go wherever the pointer lifts, even far outside it. An ordinary
// press counts only if the element found under the lift is the one it began on.
void GameWindow::PointerUp(engine::Engine& engine, float x, float y) {
    if (engine::Component* held = heldTouch.Get()) {
        if (auto* button = dynamic_cast<fightengine::TouchButton*>(held)) button->Release();
        if (auto* stick = dynamic_cast<fightengine::TouchStick*>(held)) stick->Release();
        heldTouch = {};
        return;
    }
    engine::GameObject* began = pressed.Get();
    // Cleared before the checks, so a lift ends the press whether or not it gets through.
    pressed = {};
    if (!began || !drawnOnce || drawer->Layout().PressTarget(x, y) != began) return;
    // A button or toggle is pressed; a touch area or a hero tile hears the pointer lift.
    const engine::UiDriver driver(engine);
    const bool pressable = began->GetComponent<engine::Button>() || began->GetComponent<engine::Toggle>();
    if (utility::Status done = pressable ? driver.Press(*began) : driver.PointerUp(*began); !done)
        engine::Log::Info("[Window] The press did not get through: " + done.Error());
}

// Window shortcuts come first, then the back keys, then the fight. Both the press and the release
// of a fight key are passed on, as the rigs hold a key until told otherwise; automatic repeats are
// dropped because the key is already down.
void GameWindow::Key(engine::Engine& engine, int keycode, bool down, bool repeat, unsigned modifiers) {
    if (down && !repeat && (keycode == SDLK_F11 || (keycode == SDLK_RETURN && (modifiers & KMOD_ALT)))) {
        SetFullScreen(!fullScreen);
        return;
    }
    if (keycode == SDLK_ESCAPE || keycode == SDLK_AC_BACK) {
        if (down && !repeat) PressBack(engine);
        return;
    }
    const std::optional<fightengine::Key> key = FightKey(keycode);
    if (!key || repeat) return;
    for (fightengine::TouchControlsRig* rig : engine.FindObjectsOfType<fightengine::TouchControlsRig>())
        rig->SetKey(*key, down);
}

// Walks the last drawn elements backwards, so those on top are tried first, and stops after one
// successful press: a single Escape goes back one step. A button that is out of reach or refuses
// the press lets the search go on below it.
void GameWindow::PressBack(engine::Engine& engine) {
    const engine::UiDriver driver(engine);
    const std::vector<UiElement>& elements = drawer->Layout().Elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        engine::GameObject* object = it->object;
        // The elements date from the last draw, so an object may have been destroyed since; that
        // is checked before its components are looked up.
        if (!object->IsAlive() || !object->GetComponent<engine::Button>()) continue;
        if (std::find(backButtonNames.begin(), backButtonNames.end(), object->name()) ==
            backButtonNames.end())
            continue;
        if (driver.CanReach(*object) && driver.Press(*object)) return;
    }
}

void GameWindow::Present(engine::Engine& engine) {
    RefreshSize();
    // The engine learns the current size before the layout is built, so both work with the same
    // dimensions.
    engine::Screen::SetSize(width, height);
    drawer->DrawFrame(engine, width, height);
    drawnOnce = true;
    SDL_RenderPresent(renderer);
}

// The draw rebuilds the layout as well, so later pointer tests use the one made here.
Picture GameWindow::Capture(engine::Engine& engine) {
    RefreshSize();
    drawer->DrawFrame(engine, width, height);
    return ReadPixels(renderer, width, height);
}

utility::Status WindowCapture::SavePng(const std::filesystem::path& file) {
    const Picture picture = window.Capture(engine);
    // An empty picture means the pixels could not be read; it is caught here so that the error
    // carries SDL's reason.
    if (picture.pixels.empty())
        return utility::Fail(std::string("cannot read the window: ") + SDL_GetError());
    return window::SavePng(picture, file);
}

utility::Status OffscreenCapture::SavePng(const std::filesystem::path& file) {
    // The frame and its renderer live only for this call. OffscreenFrame throws on sizes of zero
    // or less, so both sides are raised to at least 1.
    OffscreenFrame frame(std::max(1, engine.application().screenWidth),
                         std::max(1, engine.application().screenHeight));
    if (fightLook) frame.Drawer().SetFightLook(fightLook);
    frame.Render(engine);
    return window::SavePng(frame.Capture(), file);
}

}  // namespace window
