#pragma once
// How a skeleton picture, in a scene or on a canvas, hands its pose to the draw list: each visible
// attachment as a vector shape kept rasterised under the attachment's id, placed by `place`
// (from the skeleton's space to the list's) and tinted by `tint`.
#include <string>

#include "platform/render/Affine.h"
#include "platform/render/DrawList.h"
#include "platform/skeleton/Skeleton.h"

namespace engine {

class SkeletonDrawing {
public:
    // `cacheKey` is the caller's scratch string, kept so a frame does not allocate one per attachment.
    static void Submit(const Skeleton& pose, const Affine& place, Color tint, DrawList& list, SortKey key,
                       DrawSpace space, std::string& cacheKey);
};

}  // namespace engine
