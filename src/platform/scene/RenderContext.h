#pragma once
// What a scene renderer needs to submit itself for one frame.
#include "platform/render/DrawList.h"
#include "platform/render/SortingLayers.h"

namespace engine {

struct RenderContext {
    DrawList& list;
    const SortingLayers& layers;
};

}  // namespace engine
