#pragma once
// The rectangle of a user-interface element, laid out against its parent's rectangle:
// - anchorMin / anchorMax: corners of the anchor box as fractions of the parent rectangle
//   (equal anchors pin the element to one point; apart, the element stretches with the parent);
// - sizeDelta: the element's size minus the anchor box's size (its plain size for pinned anchors);
// - pivot: the point of the element, as fractions of its size, that is placed, scaled and turned;
// - anchoredPosition: the pivot's offset from the anchor point (the anchor box point at the pivot's
//   fractions).
// Units are canvas units, y up. The element's own transform adds its local scale and rotation
// about the pivot; its local position is not used. A canvas root's rectangle is the canvas,
// with or without a RectTransform of its own.
#include "platform/Component.h"
#include "platform/LookupMemo.h"
#include "platform/Math.h"
#include "platform/render/Affine.h"

namespace engine {

class UiCanvas;

class RectTransform : public ComponentOf<RectTransform> {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min, anchorMax = max; }
    // Sets sizeDelta so that the element gets this size under its current anchors.
    void SetSize(Vec2 size);

    // The rectangle in its own space: the origin is the pivot.
    Rect rect() const;
    Vec2 Size() const;
    // The same, given the parent's rectangle (top-down layout passes use these).
    Rect RectIn(Rect parentRect) const;
    Affine ParentFromLocal(Rect parentRect) const;

    // The RectTransform of the parent object, if it has one.
    RectTransform* ParentRect() const;
    UiCanvas* Canvas() const;
    // Own space to the root canvas's space (the canvas root's own space).
    Affine CanvasFromLocal() const;
    // The same, also giving the rectangle (as rect() does) from the same walk.
    Affine CanvasFromLocal(Rect& rect) const;
    // The axis-aligned box around the rectangle, in canvas units.
    Rect CanvasBounds() const;
    // A screen point (pixels, y up) in this element's space; false when no canvas maps it.
    bool ScreenToLocal(Vec2 screen, Vec2& local) const;
    // A point of this element's space on the screen; false when no canvas maps it.
    bool LocalToScreen(Vec2 local, Vec2& screen) const;

private:
    // What the element's layout hangs on, found along its object and parents.
    struct Links {
        RectTransform* parentRect = nullptr;
        UiCanvas* ownRootCanvas = nullptr;     // its own canvas, when that is a root canvas
        UiCanvas* parentRootCanvas = nullptr;  // the parent's canvas, when that is a root canvas
    };
    const Links& Found() const;
    bool IsCanvasRoot() const { return Found().ownRootCanvas != nullptr; }
    // What the element is laid out in: its parent's rectangle, or a bare root canvas's.
    Rect ParentLayoutRect() const;

    mutable LookupMemo<Links> links;
};

}  // namespace engine
