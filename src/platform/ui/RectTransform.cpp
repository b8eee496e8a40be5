/*
 * Derives an element's rectangle and its mapping to the canvas from the anchors, pivot and
 * offsets, on demand. Sizes flow down from the root canvas or topmost rectangle: each parent's
 * rectangle feeds RectIn and ParentFromLocal of its child. The screen conversions chain that
 * mapping with the canvas's own. Only the looked-up links are kept, not the computed rectangles.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/ui/RectMath.h"
#include "platform/ui/UiCanvas.h"

namespace engine {

namespace {

// Places the pivot at the origin: size 100 by 40 with a centred pivot gives x -50 and y -20.
Rect PivotRect(Vec2 size, Vec2 pivot) { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

void RectTransform::SetSize(Vec2 size) {
    const Rect parent = ParentLayoutRect();
    // Undoes RectIn: in a parent 400 wide with anchors 0 and 1, a wanted width of 300 stores -100.
    sizeDelta = size - Scale(anchorMax - anchorMin, {parent.width, parent.height});
}

const RectTransform::Links& RectTransform::Found() const {
    return links.Get([this] {
        auto rootCanvasOf = [](const GameObject& object) {
            UiCanvas* canvas = object.GetComponent<UiCanvas>();
            // A canvas that is not a root yields null, so its object is laid out like an ordinary
            // element.
            return canvas && canvas->IsRootCanvas() ? canvas : nullptr;
        };
        const GameObject* parent = gameObject().parent();
        return Links{parent ? parent->GetComponent<RectTransform>() : nullptr, rootCanvasOf(gameObject()),
                     parent ? rootCanvasOf(*parent) : nullptr};
    });
}

Rect RectTransform::rect() const {
    // On a root canvas the canvas decides, and anchors and sizeDelta have no effect.
    if (const UiCanvas* canvas = Found().ownRootCanvas) return canvas->CanvasRect();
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
    // With a parent from 0 to 400, anchors 0.25 and 0.75 and pivot 0.5, the box runs from 100 to
    // 300 and the point is 200.
    const Vec2 anchorPoint = anchorLow + Scale(anchorHigh - anchorLow, pivot);
    const Transform& t = transform();
    return Affine::TranslateRotateScale(anchorPoint + anchoredPosition, t.localRotation,
                                        {t.localScale.x, t.localScale.y});
}

RectTransform* RectTransform::ParentRect() const { return Found().parentRect; }

Rect RectTransform::ParentLayoutRect() const {
    if (const RectTransform* parent = ParentRect()) return parent->rect();
    const UiCanvas* canvas = Found().parentRootCanvas;
    // With neither a parent rectangle nor a root canvas the parent size is zero, so sizeDelta
    // alone gives the size.
    return canvas ? canvas->CanvasRect() : Rect{};
}

UiCanvas* RectTransform::Canvas() const { return UiCanvas::RootOf(gameObject()); }

Affine RectTransform::CanvasFromLocal() const {
    Rect rect;
    return CanvasFromLocal(rect);
}

// Top-down from the canvas root (or the topmost rectangle), so every rectangle on the way is
// computed a single time.
Affine RectTransform::CanvasFromLocal(Rect& rect) const {
    // A canvas root ends the walk even if its parent has a RectTransform, since its own space is
    // the canvas space.
    const RectTransform* parent = IsCanvasRoot() ? nullptr : ParentRect();
    if (!parent) {
        rect = this->rect();
        return IsCanvasRoot() ? Affine::Identity() : ParentFromLocal(ParentLayoutRect());
    }
    Rect parentRect;
    const Affine canvasFromParent = parent->CanvasFromLocal(parentRect);
    rect = RectIn(parentRect);
    // The right-hand factor applies first: own space to the parent's, then on to the canvas.
    return canvasFromParent * ParentFromLocal(parentRect);
}

Rect RectTransform::CanvasBounds() const { return RectMath::Bounds(rect(), CanvasFromLocal()); }

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
    const UiCanvas* canvas = Canvas();
    Vec2 canvasPoint;
    if (!canvas || !canvas->ScreenToCanvas(screen, canvasPoint)) return false;
    const Affine m = CanvasFromLocal();
    // An element scaled to zero on an axis has no inverse; `local` is then left untouched.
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
