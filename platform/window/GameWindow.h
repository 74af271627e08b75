#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/window/FrameDrawer.h"
#include "utility/Result.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace window {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    std::string title = "Fendrel";
};

// The game's window: draws each frame with the frame drawer and turns the player's input into
// what the game knows. A pointer (the mouse, or a touch, which SDL reports as the mouse too) presses
// what lies under it through the same driver scripts use, so only what takes input on the top
// dialog layer is reached; a press lands on release over the element it began on, as a tap does.
// The fight's on-screen buttons and stick are held while the pointer holds them. Keys drive the
// fight's controls (arrows or WASD the stick; Z X C V or J K L I the four buttons); Escape presses
// the back button on screen; F11 or Alt+Enter switches full screen; the close button asks the
// application to quit.
class GameWindow {
public:
    // Fails with SDL's reason when there is no display to open a window on.
    static utility::Result<std::unique_ptr<GameWindow>> Open(const WindowOptions& options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Handles every pending event.
    void PumpEvents(engine::Engine& engine);
    // Draws the engine's frame and shows it.
    void Present(engine::Engine& engine);
    // The engine's frame as it stands, drawn again and read back without being shown (a shown
    // frame's pixels are gone once it is presented), 24-bit.
    Picture Capture(engine::Engine& engine);
    int Width() const { return width; }
    int Height() const { return height; }
    bool IsFullScreen() const { return fullScreen; }
    void SetFullScreen(bool on);
    FrameDrawer& Drawer() { return *drawer; }

    // The names of the buttons Escape presses, the first reachable one from the top down.
    std::vector<std::string> backButtonNames{"MainMenuBackButton", "BackButton", "Back", "Close"};

private:
    GameWindow() = default;
    void Handle(engine::Engine& engine, const SDL_Event& event);
    void PointerDown(engine::Engine& engine, float x, float y);
    void PointerMoved(float x, float y);
    void PointerUp(engine::Engine& engine, float x, float y);
    void Key(engine::Engine& engine, int keycode, bool down, bool repeat, unsigned modifiers);
    void PressBack(engine::Engine& engine);
    void RefreshSize();

    SDL_Window* sdlWindow = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<FrameDrawer> drawer;
    int width = 0;
    int height = 0;
    bool fullScreen = false;
    bool drawnOnce = false;
    engine::Ref<engine::GameObject> pressed;   // the element under a pointer that went down
    engine::Ref<engine::Component> heldTouch;  // an on-screen fight button or stick being held
    ScreenBox heldBox;
};

// The window's screen capture for the engine: its last frame.
class WindowCapture : public engine::ScreenCapture {
public:
    WindowCapture(GameWindow& shown, engine::Engine& captured) : window(shown), engine(captured) {}
    utility::Status SavePng(const std::filesystem::path& file) override;

private:
    GameWindow& window;
    engine::Engine& engine;
};

// Without a window: the user interface and the fight drawn offscreen at the screen's size when a
// capture is asked for.
class OffscreenCapture : public engine::ScreenCapture {
public:
    explicit OffscreenCapture(engine::Engine& captured) : engine(captured) {}
    utility::Status SavePng(const std::filesystem::path& file) override;
    void SetFightLook(std::function<FightLook()> source) { fightLook = std::move(source); }

private:
    engine::Engine& engine;
    std::function<FightLook()> fightLook;
};

}  // namespace window
