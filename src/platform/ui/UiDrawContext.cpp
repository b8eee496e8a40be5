/*
 * Gives an element's overall scale, the square root of its transform's area factor, and tests its
 * canvas-space bounds against the clip.
 */
#include "platform/ui/UiDrawContext.h"

#include <cmath>

#include "platform/ui/RectMath.h"

namespace engine {

float UiDrawContext::LocalScale() const { return std::sqrt(std::fabs(SpaceFromLocal().Determinant())); }

bool UiDrawContext::IsCulled(Rect localBounds) const {
    if (!node.clip) return false;
    return !RectMath::Overlaps(*node.clip, RectMath::Bounds(localBounds, node.canvasFromLocal));
}

}  // namespace engine
