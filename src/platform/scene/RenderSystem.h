#pragma once
// Draws the scene each frame: asks every active, enabled renderer of the world (in the order
// they joined it, so the picture is the same on every run) to fill the draw list, adds the
// user interface's canvases, and renders through the renderer with the main camera, its
// background colour and colour grade, then presents. Installed as the engine's render hook.
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayers.h"

namespace engine {

class CameraComponent;
class Engine;
class World;

class RenderSystem {
public:
    explicit RenderSystem(Renderer& renderer);

    // Makes RenderFrame the engine's render hook; the system must outlive that engine's frames.
    void Install(Engine& engine);
    void SetSortingLayers(SortingLayers layers) { sortingLayers = std::move(layers); }
    const SortingLayers& Layers() const { return sortingLayers; }

    // Collects, renders and presents one frame of the world.
    void RenderFrame(World& world);
    // Fills the list with the world's renderers and canvases, in submission order.
    void Collect(World& world, const Camera& camera, DrawList& list) const;
    const DrawList& LastFrame() const { return list; }

private:
    // The main camera at the renderer's size, or a default camera at the origin without one.
    Camera ViewOf(CameraComponent* main) const;

    Renderer& renderer;
    SortingLayers sortingLayers;
    DrawList list;
};

}  // namespace engine
