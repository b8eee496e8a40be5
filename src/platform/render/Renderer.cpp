/*
 * Paints a frame in layers: world items, the colour grade, then screen items. The world pass first
 * asks the scenery snapshot for a picture of its leading items and paints only what that doesn't
 * cover. When nothing can be reused, it clears the canvas and may take a new snapshot partway
 * through.
 */
#include "platform/render/Renderer.h"

#include <cmath>

namespace engine {

// Members are built in declaration order, so the canvas, rasterizer, text and bands must stay
// declared before the painter that receives them.
Renderer::Renderer(const RenderSettings& settings)
    : canvas(settings.width, settings.height), bands(settings.paintThreads), text(settings.fonts),
      painter(canvas, rasterizer, text, bands),
      clearColor(settings.clearColor) {}

Renderer::~Renderer() = default;

void Renderer::Render(const DrawList& list, const Camera& camera) {
    stats = {};
    Camera view = camera;
    view.SetScreenSize(Width(), Height());
    PaintWorld(list, view.PixelFromWorld());
    // The snapshot was taken before this point, so reused scenery is still ungraded and gets the
    // grade once per frame.
    gradePass.Apply(canvas.Pixels(), colorGrade);
    // Screen y points up and pixel rows go down: at height 720, y = 700 lands on row 20.
    const Affine pixelFromScreen{1, 0, 0, -1, 0, static_cast<float>(Height())};
    painter.Paint(list, DrawSpace::SCREEN, pixelFromScreen, stats);
    painter.EndFrame();
    // Hand the picture back to direct readers with every cairo operation finished.
    canvas.Pixels();
    text.EndFrame();
}

void Renderer::PaintWorld(const DrawList& list, const Affine& pixelFromWorld) {
    const std::vector<size_t> order = list.SortedIndices(DrawSpace::WORLD);
    const std::span<const size_t> all(order);
    const uint32_t clearPixel = Texture::Pack(clearColor);
    // Restore must run first, since it also sets what ItemsToKeep returns below.
    const size_t kept = scenery.Restore(list, all, pixelFromWorld, clearPixel, canvas.Pixels(), bands, stats);
    if (kept > 0) {
        painter.Paint(list, all.subspan(kept), pixelFromWorld, stats);
        return;
    }
    canvas.Clear(clearColor);
    const size_t toKeep = scenery.ItemsToKeep();
    if (toKeep > 0) {
        painter.Paint(list, all.first(toKeep), pixelFromWorld, stats);
        scenery.Keep(canvas.Pixels(), stats);
    }
    painter.Paint(list, all.subspan(toKeep), pixelFromWorld, stats);
}

Vec2 Renderer::MeasureText(std::string_view message, const TextStyle& style, DrawSpace space, const Camera& camera) {
    float pixelsPerUnit = 1;
    if (space == DrawSpace::WORLD) {
        Camera view = camera;
        view.SetScreenSize(Width(), Height());
        pixelsPerUnit = view.PixelsPerUnit();
    }
    // Text is measured at a whole pixel size: 0.5 units at 75 pixels per unit is 37.5, measured at
    // 38 and then divided by 75.
    int pixelSize = static_cast<int>(std::lround(style.size * pixelsPerUnit));
    if (pixelSize < 1) return {};
    return text.Measure(message, pixelSize, style.bold) / pixelsPerUnit;
}

}  // namespace engine
