/*
 * Works out how large a canvas is, how its units map to the screen or the world, and where it
 * sorts. ScaleFactor turns the stored screen size into pixels per unit; Size, CanvasRect and
 * ScreenFromScreenCanvas build on it, and SpaceFromCanvas adds the camera's view or the object's
 * transform. Pointer lookups go the other way, through ScreenToCanvas, which inverts the map made
 * by ScreenFromCanvas. The screen size must be kept current with SetScreenSize, since the other
 * results follow from it.
 */
#include "platform/ui/UiCanvas.h"

#include <cmath>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

int DefaultSortingLayer() {
    static const int id = SortingLayers().Default();
    return id;
}

// Screen pixels to world units over the camera's view, for a screen of the given size.
Affine WorldFromScreen(const Camera& camera, Vec2 screen) {
    // With a view 16 wide starting at x = -8 and a screen 1280 wide, pixel 640 lands at 640 * 16 /
    // 1280 - 8 = 0.
    Rect view = camera.ViewBounds();
    return {view.width / screen.x, 0, 0, view.height / screen.y, view.x, view.y};
}

}  // namespace

UiCanvas::UiCanvas() : sortingLayer(DefaultSortingLayer()) {}

void UiCanvas::SetScreenSize(Vec2 pixels) {
    // An empty size is ignored and the last good one kept, because ScaleFactor takes logarithms of
    // it and Size divides by the scale.
    if (pixels.x > 0 && pixels.y > 0) screenSize = pixels;
}

float UiCanvas::ScaleFactor() const {
    if (!IsScreenSpace()) return 1;
    if (scaleMode == CanvasScaleMode::CONSTANT_PIXEL_SIZE) return std::max(constantScaleFactor, 1e-4f);
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // On a 1920x720 screen with a 1280x720 reference the ratios are 1.5 and 1. EXPAND takes 1,
    // making the canvas 1920x720 units; a match of 0.5 gives the square root of 1.5, about 1.22.
    if (scaleMode == CanvasScaleMode::EXPAND)
        return std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y);
    // Blending in log space keeps a screen twice as wide and half as tall at scale 1 for 0.5.
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    return std::exp2(mathf::LerpUnclamped(logWidth, logHeight, mathf::Clamp01(matchWidthOrHeight)));
}

Vec2 UiCanvas::Size() const {
    if (IsScreenSpace()) return screenSize / ScaleFactor();
    const RectTransform* rect = OwnRect();
    return rect ? rect->sizeDelta : Vec2{};
}

Rect UiCanvas::CanvasRect() const {
    const Vec2 size = Size();
    const Vec2 pivot = Pivot();
    // A middle pivot on a 1280x720 canvas gives a rectangle from (-640, -360).
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

bool UiCanvas::IsScreenSpace() const { return renderMode != CanvasRenderMode::WORLD; }

bool UiCanvas::IsRootCanvas() const {
    // The search starts at the parent, so the canvas never finds itself.
    return canvasAbove.Get([this]() -> const UiCanvas* {
               for (const GameObject* o = gameObject().parent(); o; o = o->parent())
                   if (const auto* canvas = o->GetComponent<UiCanvas>()) return canvas;
               return nullptr;
           }) == nullptr;
}

UiCanvas* UiCanvas::RootOf(const GameObject& object) {
    UiCanvas* root = nullptr;
    // Does not stop at the first canvas: the last one found on the way up is the outermost.
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* canvas = o->GetComponent<UiCanvas>()) root = canvas;
    return root;
}

DrawSpace UiCanvas::Space() const {
    const bool overlay = renderMode == CanvasRenderMode::SCREEN_OVERLAY ||
                         (renderMode == CanvasRenderMode::SCREEN_CAMERA && !worldCamera);
    return overlay ? DrawSpace::SCREEN : DrawSpace::WORLD;
}

Vec2 UiCanvas::Pivot() const {
    const RectTransform* rect = OwnRect();
    return rect ? rect->pivot : Vec2{0.5f, 0.5f};
}

const RectTransform* UiCanvas::OwnRect() const {
    return ownRect.Get([this]() -> const RectTransform* { return GetComponent<RectTransform>(); });
}

Affine UiCanvas::ScreenFromScreenCanvas() const {
    const Vec2 pivot = Pivot();
    const float scale = ScaleFactor();
    // Scales first, then moves the origin to the pivot's place on the screen. With a middle pivot
    // on 1280x720, canvas point (0, 0) is pixel (640, 360).
    return Affine::Translation({pivot.x * screenSize.x, pivot.y * screenSize.y}) * Affine::Scaling({scale, scale});
}

Affine UiCanvas::SpaceFromCanvas() const {
    // Must come before the Space() test, which is also WORLD for camera canvases. Past it, WORLD
    // implies that worldCamera is set.
    if (renderMode == CanvasRenderMode::WORLD) return transform().LocalToWorld();
    if (Space() == DrawSpace::WORLD) return WorldFromScreen(*worldCamera, screenSize) * ScreenFromScreenCanvas();
    return ScreenFromScreenCanvas();
}

SortKey UiCanvas::Key() const {
    const float z = renderMode == CanvasRenderMode::WORLD ? transform().position().z : 0;
    return {sortingLayer, sortingOrder, z};
}

bool UiCanvas::ScreenFromCanvas(Affine& screenFromCanvas) const {
    if (IsScreenSpace()) {
        screenFromCanvas = ScreenFromScreenCanvas();
    } else {
        if (!worldCamera) return false;
        const Vec2 cameraScreen{static_cast<float>(worldCamera->ScreenWidth()),
                                static_cast<float>(worldCamera->ScreenHeight())};
        // Goes from canvas to world, then back through the camera's view to its pixels. The
        // camera's own screen size is used here, not the canvas's.
        screenFromCanvas = WorldFromScreen(*worldCamera, cameraScreen).Inverse() * SpaceFromCanvas();
    }
    // A determinant near zero means the map flattens the canvas to a line or point, and
    // ScreenToCanvas could not invert it.
    return std::fabs(screenFromCanvas.Determinant()) >= 1e-12f;
}

bool UiCanvas::ScreenToCanvas(Vec2 screen, Vec2& canvasPoint) const {
    Affine screenFromCanvas;
    if (!ScreenFromCanvas(screenFromCanvas)) return false;
    canvasPoint = screenFromCanvas.Inverse().Apply(screen);
    return true;
}

// The modes are enums and the sorting layer a name, read by the layout reader.
void UiCanvas::Describe(Fields& f) {
    f.number("match", matchWidthOrHeight, {0, 1});
    f.number("scaleFactor", constantScaleFactor, {0.001f, 1000});
    f.number("sortingOrder", sortingOrder, {-32768, 32767});
    f.reference("worldCamera", worldCamera);
}

}  // namespace engine
