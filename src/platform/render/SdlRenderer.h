#pragma once
// Shows frames in the game window: the finished picture goes up to a streaming texture (made
// anew when the picture changes size) and is scaled into the window.
#include <memory>

#include "platform/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Window;

class SdlRenderer : public Renderer {
public:
    // Null (with "[Render] ..." logged) when the window has no usable renderer. The picture
    // takes the window's picture size; the window must outlive the renderer.
    static std::unique_ptr<SdlRenderer> Create(Window& window, RenderSettings settings = {});
    ~SdlRenderer() override;

    void Present() override;

private:
    SdlRenderer(Window& window, const RenderSettings& settings, SDL_Renderer* renderer);
    // False (logged) when no texture of the frame's size can be made.
    bool MatchTextureToFrame();

    Window& window;
    SDL_Renderer* renderer;
    SDL_Texture* texture = nullptr;
    ScreenSize textureSize;
};

}  // namespace engine
