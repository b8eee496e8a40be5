/*
 * Turns the world into one picture each time the engine's hook fires. The main camera is looked up
 * once per frame and decides the view, the clear colour and the grade; then the draw list is
 * emptied, refilled, rendered and presented. The list is a member, so a frame's commands stay
 * readable until the next frame clears them.
 */
#include "platform/scene/RenderSystem.h"

#include "platform/Engine.h"
#include "platform/scene/CameraComponent.h"
#include "platform/scene/RendererComponent.h"
#include "platform/ui/UiRenderer.h"

namespace engine {

namespace {
const Color NO_CAMERA_BACKGROUND{0, 0, 0, 1};
}

RenderSystem::RenderSystem(Renderer& renderer_) : renderer(renderer_) {}

void RenderSystem::Install(Engine& engine) {
    World& world = engine.world();
    // The hook holds a reference to the world too, so both it and this system must outlive it.
    engine.SetRenderHook([this, &world] { RenderFrame(world); });
}

Camera RenderSystem::ViewOf(CameraComponent* main) const {
    if (!main) return Camera(renderer.Width(), renderer.Height());
    Camera camera = main->View();
    camera.SetScreenSize(renderer.Width(), renderer.Height());
    return camera;
}

void RenderSystem::Collect(World& world, const Camera& camera, DrawList& into) const {
    RenderContext context{into, sortingLayers};
    for (RendererComponent* drawn : world.FindObjectsOfType<RendererComponent>()) drawn->Submit(context);
    UiRenderer::Submit(world, into, camera);
}

void RenderSystem::RenderFrame(World& world) {
    CameraComponent* main = CameraComponent::MainOf(world);
    const Camera camera = ViewOf(main);
    renderer.SetClearColor(main ? main->backgroundColor : NO_CAMERA_BACKGROUND);
    renderer.SetColorGrade(main ? main->colorGrade : ColorGrade{});
    list.Clear();
    Collect(world, camera, list);
    renderer.Render(list, camera);
    renderer.Present();
}

}  // namespace engine
