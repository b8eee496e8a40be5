#pragma once
// The renderer interface the game draws through. Every backend renders a frame the same way,
// in software into an RGBA picture (so a window and a screenshot show identical pixels); a
// backend only decides what presenting the finished picture means.
#include <memory>
#include <string_view>

#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/ColorGrade.h"
#include "platform/render/ColorGradePass.h"
#include "platform/render/DrawList.h"
#include "platform/render/FramePainter.h"
#include "platform/render/ScenerySnapshot.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/VectorRasterizer.h"

namespace engine {

struct RenderSettings {
    int width = 1280;  // the logical resolution
    int height = 720;
    Color clearColor{0, 0, 0, 1};
    FontSettings fonts;
    // Threads that paint a frame's blits together, the caller included; 0 for one per usable
    // core, up to RowBands::MAX_THREADS. Every count paints the same pixels.
    int paintThreads = 0;
};

class Renderer {
public:
    explicit Renderer(const RenderSettings& settings = {});
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The picture takes a new size from the next frame on (a window that changed its shape).
    void Resize(int width, int height) { canvas.Resize(width, height); }
    int Width() const { return canvas.Width(); }
    int Height() const { return canvas.Height(); }
    void SetClearColor(Color color) { clearColor = color; }
    void SetColorGrade(const ColorGrade& grade) { colorGrade = grade; }
    const ColorGrade& GetColorGrade() const { return colorGrade; }

    // Clears, draws the WORLD items through the camera (its screen size is taken from the
    // picture), applies the colour grade, then draws the SCREEN items on top.
    void Render(const DrawList& list, const Camera& camera);
    // Shows the finished frame.
    virtual void Present() = 0;

    const Texture& Frame() const { return canvas.Picture(); }
    const RenderStats& Stats() const { return stats; }
    // Size of a text block in the units of `space` (world units or screen pixels).
    Vec2 MeasureText(std::string_view text, const TextStyle& style, DrawSpace space, const Camera& camera);
    VectorRasterizer& Rasterizer() { return rasterizer; }
    // How many threads paint a frame.
    int Threads() const { return bands.Threads(); }

private:
    // Clears and paints the WORLD items, starting from the kept scenery where it still holds.
    void PaintWorld(const DrawList& list, const Affine& pixelFromWorld);

    Canvas canvas;
    RowBands bands;
    VectorRasterizer rasterizer;
    TextRenderer text;
    FramePainter painter;
    ColorGradePass gradePass;
    ScenerySnapshot scenery;
    ColorGrade colorGrade;
    Color clearColor;
    RenderStats stats;
};

}  // namespace engine
