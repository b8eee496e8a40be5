#pragma once
// The game's desktop window: opens with SDL2, feeds the input model, toggles fullscreen on
// F11 and shows a picture of a fixed height whose width follows the window's shape, so the
// picture fills any window without bars.
// Without a display, Open logs why and returns false; headless runs never need one.
#include <memory>
#include <string>

#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/window/FrameLimiter.h"
#include "platform/window/Letterbox.h"

struct SDL_Window;

namespace engine {

class SdlEventTranslator;

struct WindowSettings {
    std::string title = "Statuefall";
    int width = 1280;
    int height = 720;
    int logicalHeight = 720;  // the picture's height; its width follows the window's shape
    bool resizable = true;
    bool fullscreen = false;
    bool vsync = true;
    int maxFramesPerSecond = 60;  // 0: no cap
};

class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool Open(const WindowSettings& settings = {});
    void Close();
    bool IsOpen() const { return window != nullptr; }
    const WindowSettings& Settings() const { return settings; }

    // Starts a new input frame, then applies every pending event. F11 toggles fullscreen; a
    // close request sets QuitRequested().
    void PumpEvents(Input& input);
    bool QuitRequested() const { return quitRequested; }
    void ToggleFullscreen();
    bool IsFullscreen() const;
    // Sleeps out the rest of the frame under the frame-rate cap.
    void LimitFrameRate() { limiter.Wait(settings.maxFramesPerSecond); }
    // The picture's size for the window as it is now: logicalHeight high, as wide as the
    // window's shape makes it.
    ScreenSize PictureSize() const;
    static ScreenSize PictureSizeFor(int windowWidth, int windowHeight, int pictureHeight);
    // The picture placed in the window, in window units (those of mouse events).
    Letterbox CurrentLetterbox() const;
    SDL_Window* Native() const { return window; }

    // Why no window can be opened here, or empty when one can: a display is needed unless a
    // headless SDL video driver was asked for explicitly.
    static std::string NoDisplayReason(const char* videoDriver);

private:
    SDL_Window* window = nullptr;
    WindowSettings settings;
    std::unique_ptr<SdlEventTranslator> translator;
    FrameLimiter limiter;
    bool quitRequested = false;
};

}  // namespace engine
