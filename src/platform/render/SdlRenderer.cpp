/*
 * Shows the software-painted frame in an SDL window. Create takes the picture size from the window
 * and returns null if the window, the SDL renderer or the frame texture isn't available. Present
 * uploads the finished frame to a streaming texture and scales it into the letterbox area of the
 * output. The texture follows the frame's size, so a resize takes effect at the next Present.
 */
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
    const ScreenSize picture = window.PictureSize();
    settings.width = picture.width;
    settings.height = picture.height;
    uint32_t flags = window.Settings().vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    // Scaling into the letterbox looks best filtered.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = SDL_CreateRenderer(window.Native(), -1, flags);
    if (!renderer) {
        Log::Write(std::string("[Render] Can't create a window renderer: ") + SDL_GetError());
        return nullptr;
    }
    // From here the object owns the SDL renderer, so the failed return below also destroys it.
    auto created = std::unique_ptr<SdlRenderer>(new SdlRenderer(window, settings, renderer));
    // SDL reads the scale quality hint when a texture is created, so it has to be set before this
    // call.
    if (!created->MatchTextureToFrame()) return nullptr;
    return created;
}

SdlRenderer::SdlRenderer(Window& window_, const RenderSettings& settings, SDL_Renderer* renderer_)
    : Renderer(settings), window(window_), renderer(renderer_) {}

// After a failed creation the texture is null, so the next call tries again rather than trusting
// the stored size.
bool SdlRenderer::MatchTextureToFrame() {
    if (texture && textureSize == ScreenSize{Width(), Height()}) return true;
    if (texture) SDL_DestroyTexture(texture);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, Width(), Height());
    textureSize = {Width(), Height()};
    if (!texture) Log::Write(std::string("[Render] Can't create the frame texture: ") + SDL_GetError());
    return texture != nullptr;
}

SdlRenderer::~SdlRenderer() {
    // The texture goes first, because destroying an SDL renderer also frees its textures.
    if (texture) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
}

void SdlRenderer::Present() {
    if (!MatchTextureToFrame()) return;
    const Texture& frame = Frame();
    SDL_UpdateTexture(texture, nullptr, frame.Pixels(), frame.StrideBytes());
    int width = 0, height = 0;
    // In drawable pixels, which differ from window units on high-density screens.
    SDL_GetRendererOutputSize(renderer, &width, &height);
    Letterbox::Viewport view = Letterbox(width, height, frame.Width(), frame.Height()).View();
    SDL_Rect target{view.x, view.y, view.width, view.height};
    // Clearing paints the bars around the picture black; the back buffer's old contents can't be
    // relied on after a present.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &target);
    SDL_RenderPresent(renderer);
}

}  // namespace engine
