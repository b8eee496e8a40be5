#pragma once
// Base of every component that draws: where it sorts (a sorting layer by name, an order in
// that layer, and z from its object's world position) and the submission of its commands.
// The RenderSystem asks every active, enabled one each frame, in the order they joined the world.
#include <string>

#include "platform/Component.h"
#include "platform/ContentReader.h"
#include "platform/render/Affine.h"
#include "platform/scene/RenderContext.h"

namespace engine {

class RendererComponent : public Component {
public:
    std::string sortingLayer = SortingLayers::DEFAULT_LAYER;
    int sortingOrder = 0;

    virtual void Submit(RenderContext& context) = 0;

    // The layer (an unknown name falls back to "Default", logged once), order and world z.
    SortKey SortKeyIn(const SortingLayers& layers) const;
    // The object's transform, from its own space to the world.
    Affine WorldFromLocal() const;

protected:
    // The optional "sortingLayer" (checked against `layers`) and "sortingOrder" fields.
    void ReadSorting(const ContentReader& reader, const SortingLayers& layers);
};

}  // namespace engine
