#pragma once
// Finds what a screen point touches: the raycast-target pictures of active elements whose
// rectangles hold the point, inside their masks and not under a group that lets the pointer
// through, top-most first (the reverse of drawing order: overlay canvases above world and
// camera canvases, then by sorting layer, order and depth, then later elements above earlier ones).
#include <vector>

#include "platform/Math.h"

namespace engine {

class GameObject;
class Graphic;
class UiCanvas;
class World;

struct RaycastHit {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    UiCanvas* canvas = nullptr;
};

class UiRaycaster {
public:
    // The root canvases of the world, back to front.
    static std::vector<UiCanvas*> CanvasesInDrawOrder(const World& world);
    static std::vector<RaycastHit> RaycastAll(const World& world, Vec2 screen);

private:
    static void RaycastCanvas(UiCanvas& canvas, Vec2 screen, std::vector<RaycastHit>& hits);
};

}  // namespace engine
