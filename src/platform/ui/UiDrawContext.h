#pragma once
// What a picture of a canvas needs to submit itself: the draw list and where its commands go,
// its element's placement, alpha and clip.
#include <optional>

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
    // The clip in the element's own space, when there is one and it can be cut exactly there
    // (nothing between the element and the canvas turns it).
    std::optional<Rect> LocalClip() const;
};

}  // namespace engine
