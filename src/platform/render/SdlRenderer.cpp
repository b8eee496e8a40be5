#include "platform/render/SdlRenderer.h"

#include <SDL2/SDL.h>

#include "platform/Log.h"
#include "platform/window/Window.h"

namespace engine {

std::unique_ptr<SdlRenderer> SdlRenderer::Create(Window& window, RenderSettings settings) {
    if (!window.IsOpen()) {
        Log::Write("[Render] Can't create a window renderer: the window is not open");
        return nullptr;
    }
    settings.width = window.Settings().logicalWidth;
    settings.height = window.Settings().logicalHeight;
    uint32_t flags = window.Settings().vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // Scaling into the letterbox looks best filtered.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = SDL_CreateRenderer(window.Native(), -1, flags);
    if (!renderer) {
        Log::Write(std::string("[Render] Can't create a window renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             settings.width, settings.height);
    if (!texture) {
        Log::Write(std::string("[Render] Can't create the frame texture: ") + SDL_GetError());
        SDL_DestroyRenderer(renderer);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(window, settings, renderer, texture));
}

SdlRenderer::SdlRenderer(Window& window_, const RenderSettings& settings, SDL_Renderer* renderer_, SDL_Texture* texture_)
    : Renderer(settings), window(window_), renderer(renderer_), texture(texture_) {}

SdlRenderer::~SdlRenderer() {
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
}

void SdlRenderer::Present() {
    const Texture& frame = Frame();
    SDL_UpdateTexture(texture, nullptr, frame.Pixels(), frame.StrideBytes());
    int width = 0, height = 0;
    // In drawable pixels, which differ from window units on high-density screens.
    SDL_GetRendererOutputSize(renderer, &width, &height);
    Letterbox::Viewport view = Letterbox(width, height, frame.Width(), frame.Height()).View();
    SDL_Rect target{view.x, view.y, view.width, view.height};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &target);
    SDL_RenderPresent(renderer);
}

}  // namespace engine
