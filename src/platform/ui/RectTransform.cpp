#include "platform/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/RectMath.h"
#include "platform/ui/UiCanvas.h"

namespace engine {

namespace {

Rect PivotRect(Vec2 size, Vec2 pivot) { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

void RectTransform::SetSize(Vec2 size) {
    const Rect parent = ParentLayoutRect();
    sizeDelta = size - Scale(anchorMax - anchorMin, {parent.width, parent.height});
}

bool RectTransform::IsCanvasRoot() const {
    const auto* canvas = GetComponent<UiCanvas>();
    return canvas && canvas->IsRootCanvas();
}

Rect RectTransform::rect() const {
    if (IsCanvasRoot()) return GetComponent<UiCanvas>()->CanvasRect();
    return RectIn(ParentLayoutRect());
}

Vec2 RectTransform::Size() const {
    Rect r = rect();
    return {r.width, r.height};
}

Rect RectTransform::RectIn(Rect parentRect) const {
    const Vec2 parentSize{parentRect.width, parentRect.height};
    return PivotRect(Scale(anchorMax - anchorMin, parentSize) + sizeDelta, pivot);
}

Affine RectTransform::ParentFromLocal(Rect parentRect) const {
    const Vec2 parentMin{parentRect.x, parentRect.y};
    const Vec2 parentSize{parentRect.width, parentRect.height};
    const Vec2 anchorLow = parentMin + Scale(anchorMin, parentSize);
    const Vec2 anchorHigh = parentMin + Scale(anchorMax, parentSize);
    const Vec2 anchorPoint = anchorLow + Scale(anchorHigh - anchorLow, pivot);
    const Transform& t = transform();
    return Affine::TranslateRotateScale(anchorPoint + anchoredPosition, t.localRotation,
                                        {t.localScale.x, t.localScale.y});
}

RectTransform* RectTransform::ParentRect() const {
    const GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentLayoutRect() const {
    if (const RectTransform* parent = ParentRect()) return parent->rect();
    const GameObject* parent = gameObject().parent();
    const auto* canvas = parent ? parent->GetComponent<UiCanvas>() : nullptr;
    return canvas && canvas->IsRootCanvas() ? canvas->CanvasRect() : Rect{};
}

UiCanvas* RectTransform::Canvas() const { return UiCanvas::RootOf(gameObject()); }

Affine RectTransform::CanvasFromLocal() const {
    // Walk up once, then lay out top-down so every rectangle is computed a single time.
    std::vector<const RectTransform*> chain;
    for (const RectTransform* r = this; r; r = r->ParentRect()) {
        chain.push_back(r);
        if (r->IsCanvasRoot()) break;
    }
    const RectTransform* top = chain.back();
    Affine canvasFromLocal = top->IsCanvasRoot() ? Affine::Identity() : top->ParentFromLocal(top->ParentLayoutRect());
    Rect parentRect = top->rect();
    for (size_t i = chain.size() - 1; i-- > 0;) {
        canvasFromLocal = canvasFromLocal * chain[i]->ParentFromLocal(parentRect);
        parentRect = chain[i]->RectIn(parentRect);
    }
    return canvasFromLocal;
}

Rect RectTransform::CanvasBounds() const { return RectMath::Bounds(rect(), CanvasFromLocal()); }

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
    const UiCanvas* canvas = Canvas();
    Vec2 canvasPoint;
    if (!canvas || !canvas->ScreenToCanvas(screen, canvasPoint)) return false;
    const Affine m = CanvasFromLocal();
    if (std::fabs(m.Determinant()) < 1e-12f) return false;
    local = m.Inverse().Apply(canvasPoint);
    return true;
}

bool RectTransform::LocalToScreen(Vec2 local, Vec2& screen) const {
    const UiCanvas* canvas = Canvas();
    Affine screenFromCanvas;
    if (!canvas || !canvas->ScreenFromCanvas(screenFromCanvas)) return false;
    screen = (screenFromCanvas * CanvasFromLocal()).Apply(local);
    return true;
}

}  // namespace engine
