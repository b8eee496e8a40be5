#pragma once
// The root of a user-interface tree. Its children are laid out by their RectTransforms in
// canvas units and drawn by the UiRenderer:
// - SCREEN_OVERLAY: over everything, in screen pixels; never colour graded.
// - SCREEN_CAMERA: fills the view of `worldCamera` and is drawn in the world, so it takes the
//   colour grade and sorts against world pictures by its sorting layer and order. Without a
//   camera it is drawn as an overlay.
// - WORLD: placed in the world by its object's transform (health bars over units); one canvas
//   unit is one unit of the object's local space.
// Screen canvases scale with the screen: a 1280x720 reference resolution is fitted to other
// screen sizes by a factor between the width ratio and the height ratio (match 0 = width,
// 1 = height, 0.5 = their geometric mean), so layouts keep their proportions. EXPAND takes the
// smaller ratio: the whole reference stays on screen and the screen's longer side gives the
// canvas extra room, so corner-anchored pieces keep their size and move apart.
// A canvas inside another canvas is laid out and drawn as a plain element of the outer one.
#include "platform/Component.h"
#include "platform/LookupMemo.h"
#include "platform/Math.h"
#include "platform/render/Affine.h"
#include "platform/render/DrawList.h"

namespace engine {

class Camera;
class RectTransform;

enum class CanvasRenderMode { SCREEN_OVERLAY, SCREEN_CAMERA, WORLD };
enum class CanvasScaleMode { CONSTANT_PIXEL_SIZE, SCALE_WITH_SCREEN_SIZE, EXPAND };

class UiCanvas : public ComponentOf<UiCanvas> {
public:
    static constexpr Vec2 REFERENCE_RESOLUTION{1280, 720};

    UiCanvas();

    CanvasRenderMode renderMode = CanvasRenderMode::SCREEN_OVERLAY;
    CanvasScaleMode scaleMode = CanvasScaleMode::SCALE_WITH_SCREEN_SIZE;
    Vec2 referenceResolution = REFERENCE_RESOLUTION;
    float matchWidthOrHeight = 0.5f;
    float constantScaleFactor = 1;  // CONSTANT_PIXEL_SIZE: screen pixels per canvas unit
    int sortingLayer;               // a SortingLayers id; "Default" unless set
    int sortingOrder = 0;
    // The camera of SCREEN_CAMERA and WORLD canvases: where they are drawn and how a screen
    // point reaches them. It must outlive its use here.
    const Camera* worldCamera = nullptr;

    void Describe(Fields& f) override;

    // The size of the screen the canvas is shown on, in pixels (the UiRenderer keeps it in step
    // with the camera it draws with).
    Vec2 ScreenSize() const { return screenSize; }
    void SetScreenSize(Vec2 pixels);

    // Screen pixels per canvas unit for screen canvases; 1 for world canvases.
    float ScaleFactor() const;
    // The canvas rectangle's size in canvas units: the screen in canvas units for screen
    // canvases, its RectTransform's size for world canvases.
    Vec2 Size() const;
    // The canvas rectangle in the canvas's own space (the origin is its pivot). Without a
    // RectTransform the pivot is the middle, so the children of a bare screen canvas are laid
    // out over the whole screen.
    Rect CanvasRect() const;
    bool IsScreenSpace() const;
    bool IsRootCanvas() const;
    // The root canvas that lays out this object, if it is part of a canvas tree.
    static UiCanvas* RootOf(const GameObject& object);

    // Where its pictures go and how canvas units map there.
    DrawSpace Space() const;
    Affine SpaceFromCanvas() const;
    SortKey Key() const;
    // Canvas units to screen pixels; false when there is no such map (a world canvas without a
    // camera, or one seen edge-on).
    bool ScreenFromCanvas(Affine& screenFromCanvas) const;
    // A screen point in canvas units, under the same conditions.
    bool ScreenToCanvas(Vec2 screen, Vec2& canvasPoint) const;

private:
    Affine ScreenFromScreenCanvas() const;
    Vec2 Pivot() const;
    const RectTransform* OwnRect() const;
    Vec2 screenSize = REFERENCE_RESOLUTION;
    mutable LookupMemo<const RectTransform*> ownRect;
    mutable LookupMemo<const UiCanvas*> canvasAbove;  // the nearest, or null for a root
};

}  // namespace engine
