/*
 * Paints a sorted DrawList into the canvas, mixing a texture sampler with cairo while keeping the
 * drawing order. For each item PaintItem works out the visible pixels and dispatches on the
 * command type. Quads, text and small unclipped shapes go into `queued`, while lines and other
 * shapes are drawn at once through ClippedCairo, which flushes the queue first. DrawQueued paints
 * the queue in order, in bands of rows if it is long enough. Queued entries hold pointers to
 * textures and commands, which must stay in place until that flush.
 */
#include "platform/render/FramePainter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/render/TextureBlitter.h"
#include "platform/render/VectorPainter.h"

namespace engine {

namespace {

// The unit square (y down) onto a rectangle with y up.
Affine LocalFromUnit(Rect local) { return {local.width, 0, 0, -local.height, local.x, local.y + local.height}; }

// cairo refuses singular or non-finite matrices and then stops drawing for good.
bool UsableMatrix(const Affine& m) {
    // A non-finite a, b, c or d also makes the determinant non-finite, so one test covers all
    // four. A uniform scale of 1e-7 gives about 1e-14 and is refused.
    float det = m.Determinant();
    return std::isfinite(det) && std::fabs(det) > 1e-12f && std::isfinite(m.tx) && std::isfinite(m.ty);
}

void SetCairoMatrix(cairo_t* cairo, const Affine& m) {
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, m.a, m.b, m.c, m.d, m.tx, m.ty);
    cairo_set_matrix(cairo, &matrix);
}

struct Box {
    float minX, maxX, minY, maxY;
};

// The axis-aligned box around a rectangle mapped through m.
Box MappedBox(Rect r, const Affine& m) {
    // All four corners are needed: the mapping may flip y or rotate, so no corner is known in
    // advance to be the smallest.
    const Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}), m.Apply({r.x, r.y + r.height}),
                             m.Apply({r.x + r.width, r.y + r.height})};
    Box box{corners[0].x, corners[0].x, corners[0].y, corners[0].y};
    for (Vec2 c : corners) {
        box.minX = std::min(box.minX, c.x), box.maxX = std::max(box.maxX, c.x);
        box.minY = std::min(box.minY, c.y), box.maxY = std::max(box.maxY, c.y);
    }
    return box;
}

// The first pixel whose centre lies at or past the edge, clamped well inside int range (a NaN
// edge gives the lowest column, so a NaN clip keeps nothing).
int PixelEdge(float edge) {
    const float clamped = std::isnan(edge) ? -1e7f : std::clamp(edge, -1e7f, 1e7f);
    // Edge 2.5 gives pixel 2, whose centre is at 2.5, and edge 2.6 gives 3. Used as an inclusive
    // start and an exclusive end, this makes clips that share an edge neither overlap nor leave a
    // gap.
    return static_cast<int>(std::ceil(clamped - 0.5f));
}

// Needs at least one point. Padding by half the line width covers the stroke with its round caps
// and joins: (0, 0) to (4, 0) at width 0.2 gives {-0.1, -0.1, 4.2, 0.2}.
Rect PointBounds(const std::vector<Vec2>& points, float pad) {
    Vec2 lo = points.front(), hi = points.front();
    for (Vec2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x - pad, lo.y - pad, hi.x - lo.x + 2 * pad, hi.y - lo.y + 2 * pad};
}

}  // namespace

FramePainter::FramePainter(Canvas& canvas_, VectorRasterizer& rasterizer_, TextRenderer& text_, RowBands& bands_)
    : canvas(canvas_), rasterizer(rasterizer_), text(text_), bands(bands_) {}

void FramePainter::Paint(const DrawList& list, DrawSpace space, const Affine& pixelFromSpace, RenderStats& stats) {
    Paint(list, list.SortedIndices(space), pixelFromSpace, stats);
}

void FramePainter::Paint(const DrawList& list, std::span<const size_t> order, const Affine& pixelFromSpace,
                         RenderStats& stats) {
    // This changes `visible` as it goes, which does no harm because PaintItem sets it again for
    // each item.
    if (bands.Threads() > 1) RasteriseAhead(list, order, pixelFromSpace);
    for (size_t index : order) {
        if (PaintItem(list, list.Item(index), pixelFromSpace)) ++stats.drawn;
        else ++stats.culled;
    }
    // Whatever is still gathered must be drawn before returning, since the entries point into
    // `list`.
    DrawQueued();
}

void FramePainter::EndFrame() { shapeRows.EndFrame(); }

bool FramePainter::PaintItem(const DrawList& list, const DrawItem& item, const Affine& pixelFromSpace) {
    // Both members must be set before the dispatch: OnCanvas and Queue read `visible`, and
    // ClippedCairo reads the two of them.
    visible = VisibleArea(item.clip, pixelFromSpace);
    clipped = item.clip.has_value();
    if (visible.Empty()) return false;
    return std::visit(
        [&](const auto& command) {
            using T = std::decay_t<decltype(command)>;
            if constexpr (std::is_same_v<T, QuadCommand>) return PaintQuad(command, pixelFromSpace);
            else if constexpr (std::is_same_v<T, VectorQuadCommand>) return PaintVectorQuad(list, command, pixelFromSpace);
            else if constexpr (std::is_same_v<T, ShapeCommand>) return PaintShape(command, pixelFromSpace);
            else if constexpr (std::is_same_v<T, TextCommand>) return PaintText(command, pixelFromSpace);
            else return PaintLine(command, pixelFromSpace);
        },
        item.payload);
}

bool FramePainter::PaintQuad(const QuadCommand& quad, const Affine& pixelFromSpace) {
    if (!quad.texture) return false;
    Affine pixelFromLocal = pixelFromSpace * quad.transform;
    if (!OnCanvas(quad.local, pixelFromLocal)) return false;
    // The sampler's request maps the unit square to pixels, so the local rectangle is folded into
    // the matrix here.
    return Queue({quad.texture, pixelFromLocal * LocalFromUnit(quad.local), quad.uvOffset, quad.uvScale, quad.repeat,
                  quad.tint});
}

bool FramePainter::PaintVectorQuad(const DrawList& list, const VectorQuadCommand& command, const Affine& pixelFromSpace) {
    Affine pixelFromShape;
    if (!VectorQuadShows(list, command, pixelFromSpace, pixelFromShape)) return false;
    // RasteriseAhead asks for the same key, shape and scale. Keep the two in step, or the rasters
    // painted ahead will not be the ones wanted here.
    const auto* raster = rasterizer.Get(list.KeyOf(command), *command.shape, pixelFromShape.MaxAxisScale());
    return raster && Queue({&raster->texture, pixelFromShape * LocalFromUnit(raster->local), {0, 0}, {1, 1}, false,
                            command.tint, &raster->spans});
}

void FramePainter::RasteriseAhead(const DrawList& list, std::span<const size_t> order, const Affine& pixelFromSpace) {
    std::vector<VectorRasterizer::Wanted> wanted;
    for (size_t index : order) {
        const DrawItem& item = list.Item(index);
        const auto* command = std::get_if<VectorQuadCommand>(&item.payload);
        if (!command) continue;
        // VectorQuadShows tests against `visible`, so each item's own clip has to be in place
        // first.
        visible = VisibleArea(item.clip, pixelFromSpace);
        Affine pixelFromShape;
        if (visible.Empty() || !VectorQuadShows(list, *command, pixelFromSpace, pixelFromShape)) continue;
        wanted.push_back({list.KeyOf(*command), command->shape, pixelFromShape.MaxAxisScale()});
    }
    rasterizer.PaintAhead(wanted, bands);
}

bool FramePainter::VectorQuadShows(const DrawList& list, const VectorQuadCommand& command, const Affine& pixelFromSpace,
                                   Affine& pixelFromShape) {
    pixelFromShape = pixelFromSpace * command.transform;
    return OnCanvas(rasterizer.Bounds(list.KeyOf(command), *command.shape), pixelFromShape);
}

bool FramePainter::PaintShape(const ShapeCommand& command, const Affine& pixelFromSpace) {
    Affine pixelFromShape = pixelFromSpace * command.transform;
    if (!UsableMatrix(pixelFromShape) || !OnCanvas(command.shape->Bounds(), pixelFromShape)) return false;
    // A box from x 10.2 to 12.7 has pixel edges 10 and 13, which the margin of 2 widens to columns
    // 8 up to but not including 15, then cut to the canvas.
    const Box box = MappedBox(command.shape->Bounds(), pixelFromShape);
    // Antialiasing reaches the pixels the box's edges cross, and round joins a little beyond.
    const PixelRect area{std::max(0, PixelEdge(box.minX) - 2), std::max(0, PixelEdge(box.minY) - 2),
                         std::min(canvas.Width(), PixelEdge(box.maxX) + 2),
                         std::min(canvas.Height(), PixelEdge(box.maxY) + 2)};
    // The limit is on area, not on sides: a 1024 by 64 strip is 65536 pixels and still counts as
    // small. The product is taken in 64 bits so that it can't overflow.
    const bool small = static_cast<int64_t>(area.right - area.left) * (area.bottom - area.top) <= MAX_QUEUED_SHAPE_PIXELS;
    if (clipped || !small) {
        cairo_t* cairo = ClippedCairo();
        SetCairoMatrix(cairo, pixelFromShape);
        VectorPainter::Paint(cairo, *command.shape, command.tint);
        return true;
    }
    // Being unclipped, the shape is queued with the whole canvas as its clip. The entry keeps the
    // address of `command`, which lives in the list's item.
    if (!area.Empty())
        queued.push_back({{}, visible, area, &command, pixelFromShape,
                          shapeRows.Claim(*command.shape, command.tint, pixelFromShape, area)});
    return true;
}

bool FramePainter::PaintText(const TextCommand& command, const Affine& pixelFromSpace) {
    // Only the largest axis scale and the mapped anchor are used, so text stays upright and
    // unstretched under a rotated or skewed mapping. Size 0.5 at 60 pixels per unit gives 30.
    int pixelSize = static_cast<int>(std::lround(command.style.size * pixelFromSpace.MaxAxisScale()));
    if (pixelSize < 1 || command.text.empty()) return false;
    Vec2 anchor = pixelFromSpace.Apply(command.position);
    if (!std::isfinite(anchor.x) || !std::isfinite(anchor.y)) return false;
    auto lines = text.Layout(command.text, pixelSize, command.style.bold, command.style.horizontal,
                             command.style.vertical);
    bool drawn = false;
    // Whole pixels keep glyphs crisp: the sampler then copies texels exactly.
    float left = std::round(anchor.x), top = std::round(anchor.y);
    for (const auto& line : lines) {
        const Texture& texture = *line.texture;
        Affine pixelFromUnit{static_cast<float>(texture.Width()), 0, 0, static_cast<float>(texture.Height()),
                             left + line.x, top + line.y};
        // Unlike ||, |= still calls Queue once a line has been drawn, so later lines are not lost.
        drawn |= Queue({&texture, pixelFromUnit, {0, 0}, {1, 1}, false, command.style.color});
    }
    return drawn;
}

bool FramePainter::PaintLine(const LineCommand& line, const Affine& pixelFromSpace) {
    if (line.points.size() < 2 || line.width <= 0 || !UsableMatrix(pixelFromSpace)) return false;
    // Culling comes before ClippedCairo, so a line that can't show does not force the queue to be
    // drawn early.
    if (!OnCanvas(PointBounds(line.points, line.width / 2), pixelFromSpace)) return false;
    cairo_t* cairo = ClippedCairo();
    SetCairoMatrix(cairo, pixelFromSpace);
    // cairo scales the width by the matrix set above, so it is given in the space's units, not in
    // pixels.
    cairo_set_line_width(cairo, line.width);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cairo, line.color.r, line.color.g, line.color.b, line.color.a);
    cairo_new_path(cairo);
    cairo_move_to(cairo, line.points[0].x, line.points[0].y);
    for (size_t i = 1; i < line.points.size(); ++i) cairo_line_to(cairo, line.points[i].x, line.points[i].y);
    if (line.closed) cairo_close_path(cairo);
    cairo_stroke(cairo);
    return true;
}

bool FramePainter::Queue(const BlitRequest& request) {
    const std::optional<PixelRect> area = TextureBlitter::Area(canvas.Width(), canvas.Height(), request, visible);
    if (!area) return false;
    // The clip is copied into the entry because `visible` will belong to another item by the time
    // the queue is drawn.
    queued.push_back({request, visible, *area, nullptr, {}, nullptr});
    return true;
}

void FramePainter::DrawQueued() {
    if (queued.empty()) return;
    Texture& target = canvas.Pixels();
    // Bands share no rows and each walks the whole queue in order, so overlapping items stack the
    // same way however the rows are split. Run has to finish every band before it returns, as the
    // queue is cleared next.
    if (queued.size() < MIN_BANDED_BLITS) DrawBand(target, 0, target.Height());
    else bands.Run(target.Height(), [&](int top, int bottom) { DrawBand(target, top, bottom); });
    queued.clear();
}

void FramePainter::DrawBand(Texture& target, int top, int bottom) const {
    for (const QueuedBlit& blit : queued) {
        // Ranges are half-open: an item covering rows 10 to 20 is skipped by the band 20 to 30,
        // while one covering 10 to 40 is cut to rows 20 to 29 there.
        if (blit.area.bottom <= top || blit.area.top >= bottom) continue;
        PixelRect clip = blit.clip;
        clip.top = std::max(clip.top, top);
        clip.bottom = std::min(clip.bottom, bottom);
        if (blit.shape) PaintShapeRows(target, blit, top, bottom);
        else TextureBlitter::Draw(target, blit.request, clip);
    }
}

void FramePainter::PaintShapeRows(Texture& target, const QueuedBlit& shape, int top, int bottom) {
    // cairo paints the whole shape into a picture of the pixels it covers, in which only the
    // band's rows hold the canvas's: each pixel's result depends on its own pixel alone, and a
    // whole-pixel shift of a shape cairo sees whole leaves its coverage unchanged, where one cut
    // at the band's edge would not be.
    const PixelRect& area = shape.area;
    const int from = std::max(top, area.top), to = std::min(bottom, area.bottom);
    // When the kept rows can be put back, cairo is not needed for this band at all.
    if (shape.kept && shape.kept->Restore(target, from, to)) return;
    const int width = area.right - area.left;
    Texture under(width, area.bottom - area.top);
    for (int y = from; y < to; ++y) std::copy_n(target.Row(y) + area.left, width, under.Row(y - area.top));
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(under.Pixels()), CAIRO_FORMAT_ARGB32, under.Width(), under.Height(), under.StrideBytes());
    cairo_t* cairo = cairo_create(surface);
    // Only the translation changes: with tx 100.25 and area.left 98 the shape lands at 2.25, the
    // same fraction of a pixel as on the canvas.
    const Affine& m = shape.pixelFromShape;
    cairo_matrix_t matrix;
    // Exact in double: the shift is a whole number of pixels.
    cairo_matrix_init(&matrix, m.a, m.b, m.c, m.d, static_cast<double>(m.tx) - area.left,
                      static_cast<double>(m.ty) - area.top);
    cairo_set_matrix(cairo, &matrix);
    VectorPainter::Paint(cairo, *shape.shape->shape, shape.shape->tint);
    cairo_destroy(cairo);
    // The surface draws straight into the memory of `under`, so pending drawing must be flushed
    // before the rows are read, and `under` must outlive the surface.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    // Must come before the copy below: here `target` still holds the rows without the shape and
    // `under` holds them with it.
    if (shape.kept) shape.kept->Keep(target, under, from, to);
    for (int y = from; y < to; ++y) std::copy_n(under.Row(y - area.top), width, target.Row(y) + area.left);
}

cairo_t* FramePainter::ClippedCairo() {
    // cairo paints on the canvas immediately, so earlier blits must land first or they would cover
    // this item.
    DrawQueued();
    // The clip is in canvas pixels, so callers set the item's matrix only after this returns.
    cairo_t* cairo = canvas.Cairo();
    if (clipped) {
        // Whole pixels, so cairo cuts exactly where the sampler does, without a soft edge.
        cairo_rectangle(cairo, visible.left, visible.top, visible.right - visible.left, visible.bottom - visible.top);
        cairo_clip(cairo);
    }
    return cairo;
}

PixelRect FramePainter::VisibleArea(const std::optional<Rect>& clip, const Affine& m) const {
    PixelRect area{0, 0, canvas.Width(), canvas.Height()};
    if (!clip) return area;
    // Under a rotated mapping this keeps the box around the clip, not the turned rectangle. A clip
    // wholly off the canvas gives an empty area, which PaintItem culls.
    const Box box = MappedBox(*clip, m);
    area.left = std::max(area.left, PixelEdge(box.minX));
    area.right = std::min(area.right, PixelEdge(box.maxX));
    area.top = std::max(area.top, PixelEdge(box.minY));
    area.bottom = std::min(area.bottom, PixelEdge(box.maxY));
    return area;
}

bool FramePainter::OnCanvas(Rect local, const Affine& m) const {
    // Only a rectangle flat in both directions is dropped; one with just zero height may still
    // show, for instance as a level stroke.
    if (local.width <= 0 && local.height <= 0) return false;
    const Box box = MappedBox(local, m);
    // The test uses the surrounding box, so a rotated item near a corner may pass without touching
    // a pixel. If mapping gives NaN edges, the comparisons fail and the item is culled.
    return box.maxX > visible.left && box.minX < visible.right && box.maxY > visible.top && box.minY < visible.bottom;
}

}  // namespace engine
