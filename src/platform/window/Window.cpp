#include "platform/window/Window.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/Log.h"
#include "platform/window/SdlEventTranslator.h"

namespace engine {

namespace {
constexpr uint32_t SUBSYSTEMS = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
}

Window::Window() : translator(std::make_unique<SdlEventTranslator>()) {}

Window::~Window() { Close(); }

std::string Window::NoDisplayReason(const char* videoDriver) {
    if (!videoDriver) return "no video driver";
    bool headlessDriver = std::strcmp(videoDriver, "offscreen") == 0 || std::strcmp(videoDriver, "dummy") == 0;
    // SDL falls back to a headless driver on its own when it finds no display.
    if (headlessDriver && !std::getenv("SDL_VIDEODRIVER"))
        return std::string("no display found (SDL fell back to the '") + videoDriver + "' video driver)";
    return {};
}

bool Window::Open(const WindowSettings& requested) {
    Close();
    settings = requested;
    // The picture is drawn in software already, so showing it needs no GPU stack: SDL's software
    // renderer over an unaccelerated framebuffer copies it into the window's own memory (X11
    // shared memory), where any other choice loads OpenGL to present or merely to probe (with
    // Mesa, some 90 MB of the window's memory). SDL reads both when its video starts;
    // SDL_RENDER_DRIVER or SDL_FRAMEBUFFER_ACCELERATION in the environment still choose otherwise.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SUBSYSTEMS) != 0) {
        Log::Write(std::string("[Window] Can't open a window: ") + SDL_GetError() + "; use --headless or --screenshot");
        return false;
    }
    std::string reason = NoDisplayReason(SDL_GetCurrentVideoDriver());
    if (!reason.empty()) {
        Log::Write("[Window] Can't open a window: " + reason + "; use --headless or --screenshot");
        SDL_QuitSubSystem(SUBSYSTEMS);
        return false;
    }
    uint32_t flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                              settings.height, flags);
    if (!window) {
        Log::Write(std::string("[Window] Can't open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SUBSYSTEMS);
        return false;
    }
    quitRequested = false;
    return true;
}

void Window::Close() {
    if (!window) return;
    SDL_DestroyWindow(window);
    window = nullptr;
    SDL_QuitSubSystem(SUBSYSTEMS);
}

void Window::PumpEvents(Input& input) {
    input.BeginFrame();
    if (!window) return;
    input.SetTouchSupported(SDL_GetNumTouchDevices() > 0);
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) quitRequested = true;
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) ToggleFullscreen();
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        translator->Apply(event, input, CurrentLetterbox(), width, height);
    }
}

void Window::ToggleFullscreen() {
    if (!window) return;
    if (SDL_SetWindowFullscreen(window, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Write(std::string("[Window] Can't switch fullscreen: ") + SDL_GetError());
}

bool Window::IsFullscreen() const {
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

ScreenSize Window::PictureSize() const {
    int width = settings.width, height = settings.height;
    if (window) SDL_GetWindowSize(window, &width, &height);
    return PictureSizeFor(width, height, settings.logicalHeight);
}

ScreenSize Window::PictureSizeFor(int windowWidth, int windowHeight, int pictureHeight) {
    const int height = std::max(pictureHeight, 1);
    const double shape = static_cast<double>(std::max(windowWidth, 1)) / std::max(windowHeight, 1);
    return {std::max(1, static_cast<int>(std::lround(height * shape))), height};
}

Letterbox Window::CurrentLetterbox() const {
    int width = settings.width, height = settings.height;
    if (window) SDL_GetWindowSize(window, &width, &height);
    const ScreenSize picture = PictureSize();
    return Letterbox(width, height, picture.width, picture.height);
}

}  // namespace engine
