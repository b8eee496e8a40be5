/*
 * Turns each root canvas into draw commands by walking its elements and letting their enabled
 * pictures submit themselves. The transform, key and space are read once per canvas and shared by
 * its pictures through UiDrawContext.
 */
#include "platform/ui/UiRenderer.h"

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/CanvasWalker.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMath.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiDrawContext.h"

namespace engine {

void UiRenderer::Submit(World& world, DrawList& list, const Camera& camera) {
    for (UiCanvas* canvas : world.FindObjectsOfType<UiCanvas>())
        if (canvas->IsRootCanvas()) SubmitCanvas(*canvas, list, camera);
}

void UiRenderer::SubmitCanvas(UiCanvas& canvas, DrawList& list, const Camera& camera) {
    // Comes before the transform and the walk, so both work with the canvas sized for this frame's
    // screen.
    canvas.SetScreenSize({static_cast<float>(camera.ScreenWidth()), static_cast<float>(camera.ScreenHeight())});
    const Affine spaceFromCanvas = canvas.SpaceFromCanvas();
    const SortKey key = canvas.Key();
    const DrawSpace space = canvas.Space();
    CanvasWalker::Walk(canvas, [&](const UiNode& node) {
        const UiDrawContext context{list, key, space, spaceFromCanvas, node};
        // The walker has intersected the masks above; the list cuts to that within the caller's clip.
        if (node.clip) list.PushClip(RectMath::Bounds(*node.clip, spaceFromCanvas));
        for (Graphic* graphic : node.object->GetComponents<Graphic>())
            if (graphic->IsActiveAndEnabled()) graphic->Submit(context);
        // Popped before the next node, children included: each node carries its own full clip and
        // relies on none left by its parent.
        if (node.clip) list.PopClip();
    });
}

}  // namespace engine
