#pragma once
// A polyline drawn by its object: points in world units, or in the object's own space (moving,
// turning and scaling with it) when useWorldSpace is false.
#include "platform/render/LineRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/scene/RendererComponent.h"

namespace engine {

class LineRendererComponent : public ComponentOf<LineRendererComponent, RendererComponent> {
public:
    LineRenderer line;
    bool useWorldSpace = true;

    void Submit(RenderContext& context) override;

    // "points" ([[x, y], ...]), "width" (>= 0), "color", "loop", "useWorldSpace",
    // "sortingLayer", "sortingOrder".
    void Read(const ContentReader& reader, const SortingLayers& layers = SortingLayers());

private:
    LineRenderer placed;  // the line in world units, for drawing
};

}  // namespace engine
