#pragma once
// What a picture of a canvas needs to submit itself: the draw list and where its commands go,
// its element's placement, alpha and clip.

#include "platform/render/DrawList.h"
#include "platform/ui/CanvasWalker.h"

namespace engine {

struct UiDrawContext {
    DrawList& list;
    SortKey key;
    DrawSpace space;
    Affine spaceFromCanvas;
    const UiNode& node;

    Affine SpaceFromLocal() const { return spaceFromCanvas * node.canvasFromLocal; }
    // How many space units one unit of the element's space covers.
    float LocalScale() const;
    // Whether a box of the element's space lies wholly outside the clip.
    bool IsCulled(Rect localBounds) const;
};

}  // namespace engine
