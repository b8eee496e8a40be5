/*
 * Answers what lies under a screen point by reversing the drawing order twice, over the canvases
 * and over the pictures inside each one. RaycastAll takes the root canvases back to front and
 * visits them from the last; RaycastCanvas then walks one canvas with CanvasWalker, as UiRenderer
 * does to draw it. A change to the sort or the walk therefore also changes which picture is hit
 * first.
 */
#include "platform/ui/UiRaycaster.h"

#include <algorithm>
#include <cmath>

#include "platform/World.h"
#include "platform/ui/CanvasWalker.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiCanvas.h"

namespace engine {

std::vector<UiCanvas*> UiRaycaster::CanvasesInDrawOrder(const World& world) {
    std::vector<UiCanvas*> canvases = world.FindObjectsOfType<UiCanvas>();
    std::erase_if(canvases, [](const UiCanvas* c) { return !c->IsRootCanvas(); });
    // The same order the draw list gives their pictures: the world first, then the screen,
    // each sorted by key with ties in submission order.
    std::stable_sort(canvases.begin(), canvases.end(), [](const UiCanvas* a, const UiCanvas* b) {
        if (a->Space() != b->Space()) return a->Space() == DrawSpace::WORLD;
        return DrawList::DrawsBefore(a->Key(), b->Key());
    });
    return canvases;
}

std::vector<RaycastHit> UiRaycaster::RaycastAll(const World& world, Vec2 screen) {
    std::vector<RaycastHit> hits;
    const std::vector<UiCanvas*> canvases = CanvasesInDrawOrder(world);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) RaycastCanvas(**it, screen, hits);
    return hits;
}

void UiRaycaster::RaycastCanvas(UiCanvas& canvas, Vec2 screen, std::vector<RaycastHit>& hits) {
    Vec2 point;
    if (!canvas.ScreenToCanvas(screen, point)) return;
    std::vector<RaycastHit> found;
    CanvasWalker::Walk(canvas, [&](const UiNode& node) {
        if (!node.blocksRaycasts || (node.clip && !node.clip->Contains(point))) return;
        // A collapsed element (scaled to nothing) covers no point.
        if (std::fabs(node.canvasFromLocal.Determinant()) < 1e-12f) return;
        // The rectangle is in the element's own space, so the point is taken back through the
        // inverse and a turned element is tested by its true outline. At a scale of 2, canvas
        // point (10, 0) is tested as (5, 0).
        if (!node.rect.Contains(node.canvasFromLocal.Inverse().Apply(point))) return;
        for (Graphic* graphic : node.object->GetComponents<Graphic>())
            if (graphic->raycastTarget && graphic->IsActiveAndEnabled()) found.push_back({node.object, graphic, &canvas});
    });
    // The walk finds pictures back to front, so they are appended reversed, below the hits of the
    // canvases already visited.
    hits.insert(hits.end(), found.rbegin(), found.rend());
}

}  // namespace engine
