#pragma once
// The drawing path both backends share: walks a DrawList in drawing order, culls what lies
// off the picture or outside its clip and paints the rest into the canvas (textures with our
// own sampler, live shapes and lines with cairo, text through the text renderer), each cut to
// the pixels its clip keeps. Blits and live shapes are gathered until a line or the end of the
// walk, then drawn in bands of rows on several threads (RowBands) when there are enough of them
// to pay; cairo paints a shape's rows in a band exactly as it paints them on the whole canvas.
#include <span>

#include "platform/render/Canvas.h"
#include "platform/render/DrawList.h"
#include "platform/render/RowBands.h"
#include "platform/render/ShapeRowCache.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/TextureBlitter.h"
#include "platform/render/VectorRasterizer.h"

namespace engine {

struct RenderStats {
    int drawn = 0;
    int culled = 0;
    // Of the drawn and culled, those the kept scenery picture held (ScenerySnapshot).
    int reused = 0;
};

class FramePainter {
public:
    // Fewer gathered blits and shapes than this are drawn on the calling thread alone.
    static constexpr size_t MIN_BANDED_BLITS = 16;
    // Unclipped live shapes up to this many pixels are gathered with the blits; larger ones and
    // clipped ones are painted on the canvas at once, after the blits before them.
    static constexpr int64_t MAX_QUEUED_SHAPE_PIXELS = 256 * 256;

    FramePainter(Canvas& canvas, VectorRasterizer& rasterizer, TextRenderer& text, RowBands& bands);

    // Paints the items of `space`; pixelFromSpace maps that space to canvas pixels (rows down).
    void Paint(const DrawList& list, DrawSpace space, const Affine& pixelFromSpace, RenderStats& stats);
    // Paints the listed items, in that order.
    void Paint(const DrawList& list, std::span<const size_t> order, const Affine& pixelFromSpace, RenderStats& stats);
    // After the last Paint of a frame: the live shapes' kept rows not painted this frame go.
    void EndFrame();

private:
    bool PaintItem(const DrawList& list, const DrawItem& item, const Affine& pixelFromSpace);
    bool PaintQuad(const QuadCommand& quad, const Affine& pixelFromSpace);
    bool PaintVectorQuad(const DrawList& list, const VectorQuadCommand& command, const Affine& pixelFromSpace);
    // Paints ahead, on several threads, the rasters of the listed vector quads that will show.
    void RasteriseAhead(const DrawList& list, std::span<const size_t> order, const Affine& pixelFromSpace);
    // Whether a vector quad can show in the visible area, and how it maps to pixels.
    bool VectorQuadShows(const DrawList& list, const VectorQuadCommand& command, const Affine& pixelFromSpace,
                         Affine& pixelFromShape);
    bool PaintShape(const ShapeCommand& command, const Affine& pixelFromSpace);
    bool PaintText(const TextCommand& command, const Affine& pixelFromSpace);
    bool PaintLine(const LineCommand& line, const Affine& pixelFromSpace);
    // Gathers a blit cut to the item's visible pixels; false when it would draw nothing.
    bool Queue(const BlitRequest& request);
    // Draws the gathered blits and shapes, in the order they came.
    void DrawQueued();
    // Draws the gathered items' parts in rows [top, bottom) of the canvas's picture.
    void DrawBand(Texture& target, int top, int bottom) const;
    // Starts cairo drawing restricted to the item's clip, if it has one, after the blits before it.
    cairo_t* ClippedCairo();
    // The pixels of the canvas an item may touch: all of them, or those its clip keeps.
    PixelRect VisibleArea(const std::optional<Rect>& clip, const Affine& pixelFromSpace) const;
    // Whether the rectangle, mapped to pixels, can touch the visible area.
    bool OnCanvas(Rect local, const Affine& pixelFromLocal) const;

    // A blit, or a live shape when `shape` is set.
    struct QueuedBlit {
        BlitRequest request;
        PixelRect clip;
        PixelRect area;  // what it touches, to skip the bands it does not
        const ShapeCommand* shape = nullptr;
        Affine pixelFromShape;
        ShapeRowCache::Entry* kept = nullptr;
    };
    // Paints a queued shape's part in rows [top, bottom).
    static void PaintShapeRows(Texture& target, const QueuedBlit& shape, int top, int bottom);

    Canvas& canvas;
    VectorRasterizer& rasterizer;
    TextRenderer& text;
    RowBands& bands;
    std::vector<QueuedBlit> queued;
    ShapeRowCache shapeRows;
    // Of the item being painted.
    PixelRect visible;
    bool clipped = false;
};

}  // namespace engine
