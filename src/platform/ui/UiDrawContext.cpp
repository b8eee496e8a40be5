#include "platform/ui/UiDrawContext.h"

#include <cmath>

#include "platform/ui/RectMath.h"

namespace engine {

float UiDrawContext::LocalScale() const { return std::sqrt(std::fabs(SpaceFromLocal().Determinant())); }

bool UiDrawContext::IsCulled(Rect localBounds) const {
    if (!node.clip) return false;
    return !RectMath::Overlaps(*node.clip, RectMath::Bounds(localBounds, node.canvasFromLocal));
}

std::optional<Rect> UiDrawContext::LocalClip() const {
    const Affine& m = node.canvasFromLocal;
    if (!node.clip || m.b != 0 || m.c != 0 || m.a == 0 || m.d == 0) return std::nullopt;
    return RectMath::Bounds(*node.clip, m.Inverse());
}

}  // namespace engine
