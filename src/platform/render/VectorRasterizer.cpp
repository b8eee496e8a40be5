/*
 * Keeps painted textures of vector shapes, filed by key and then by scale bucket. Get and
 * PaintAhead both go through Slot, which picks the bucket and returns the place for its raster; a
 * null pointer there means not painted yet. Get paints a missing raster on the spot, while
 * PaintAhead gathers the missing ones first and paints them on the bands' threads. Rasters stay at
 * the same address until Clear or destruction frees them, which ends the life of pointers from
 * Get.
 */
#include "platform/render/VectorRasterizer.h"

#include <cairo.h>
#include <cmath>

#include "platform/render/VectorPainter.h"

namespace engine {

namespace {
constexpr float STEPS_PER_OCTAVE = 4;
// Keeps zero and negative scales away from log2; the lowest bucket BucketOf can give is -24.
constexpr float MIN_PIXELS_PER_UNIT = 1.0f / 64;
}  // namespace

const VectorRasterizer::Raster* VectorRasterizer::Get(std::string_view key, const VectorShape& shape,
                                                      float pixelsPerUnit) {
    float scale = 0;
    std::unique_ptr<Raster>* raster = Slot(key, shape, pixelsPerUnit, scale);
    if (!raster) return nullptr;
    if (!*raster) {
        *raster = Paint(shape, EntryFor(key, shape).bounds, scale);
        ++rasterCount;
    }
    return raster->get();
}

void VectorRasterizer::PaintAhead(std::span<const Wanted> wanted, RowBands& bands) {
    struct Task {
        std::unique_ptr<Raster>* slot;
        const VectorShape* shape;
        Rect bounds;
        float scale;
    };
    // Slot addresses stay valid while later turns of the loop add entries, because neither map
    // moves its elements on insertion.
    std::vector<Task> tasks;
    for (const Wanted& w : wanted) {
        float scale = 0;
        std::unique_ptr<Raster>* raster = Slot(w.key, *w.shape, w.pixelsPerUnit, scale);
        if (!raster || *raster) continue;
        // Held by an empty raster until painted, so a shape wanted twice is painted once.
        *raster = std::make_unique<Raster>();
        tasks.push_back({raster, w.shape, EntryFor(w.key, *w.shape).bounds, scale});
    }
    // Every slot exists before painting starts, so the threads only fill in their own.
    bands.Run(static_cast<int>(tasks.size()), [&tasks](int first, int end) {
        for (int i = first; i < end; ++i) *tasks[i].slot = Paint(*tasks[i].shape, tasks[i].bounds, tasks[i].scale);
    });
    rasterCount += static_cast<int>(tasks.size());
}

std::unique_ptr<VectorRasterizer::Raster>* VectorRasterizer::Slot(std::string_view key, const VectorShape& shape,
                                                                 float pixelsPerUnit, float& scale) {
    Entry& entry = EntryFor(key, shape);
    // Both sides must be empty: a level or upright line has one zero side and still gets a raster.
    if (entry.bounds.width <= 0 && entry.bounds.height <= 0) return nullptr;
    float longest = std::max(entry.bounds.width, entry.bounds.height);
    // With a longest side of 1000 and scale 4, bucket 8 would need 4004 pixels; the loop steps
    // down to bucket 4, scale 2 and 2004 pixels.
    int bucket = BucketOf(pixelsPerUnit);
    // Zoomed far in, a smaller texture stretched beats an enormous one.
    while (longest * ScaleOf(bucket) + 2 * PADDING_PIXELS > MAX_TEXTURE_SIZE) --bucket;
    scale = ScaleOf(bucket);
    return &entry.byBucket[bucket];
}

Rect VectorRasterizer::Bounds(std::string_view key, const VectorShape& shape) {
    return EntryFor(key, shape).bounds;
}

float VectorRasterizer::BucketScale(float pixelsPerUnit) { return ScaleOf(BucketOf(pixelsPerUnit)); }

void VectorRasterizer::Clear() {
    entries.clear();
    rasterCount = 0;
}

VectorRasterizer::Entry& VectorRasterizer::EntryFor(std::string_view key, const VectorShape& shape) {
    auto it = entries.find(key);
    if (it == entries.end()) it = entries.emplace(std::string(key), Entry{shape.Bounds(), {}}).first;
    return it->second;
}

int VectorRasterizer::BucketOf(float pixelsPerUnit) {
    // A scale of 1.5 gives 2.34 steps, rounded up to bucket 3, which ScaleOf turns into about
    // 1.68.
    float ppu = std::max(pixelsPerUnit, MIN_PIXELS_PER_UNIT);
    // The small tolerance keeps an exact bucket scale in its own bucket despite rounding.
    return static_cast<int>(std::ceil(std::log2(ppu) * STEPS_PER_OCTAVE - 1e-3f));
}

float VectorRasterizer::ScaleOf(int bucket) { return std::exp2(bucket / STEPS_PER_OCTAVE); }

std::unique_ptr<VectorRasterizer::Raster> VectorRasterizer::Paint(const VectorShape& shape, Rect bounds,
                                                                  float pixelsPerUnit) {
    auto raster = std::make_unique<Raster>();
    float pad = PADDING_PIXELS / pixelsPerUnit;
    int width = static_cast<int>(std::ceil(bounds.width * pixelsPerUnit)) + 2 * PADDING_PIXELS;
    int height = static_cast<int>(std::ceil(bounds.height * pixelsPerUnit)) + 2 * PADDING_PIXELS;
    raster->texture = Texture(width, height);
    raster->pixelsPerUnit = pixelsPerUnit;
    // Measured from the whole pixel count, so texture and `local` match exactly. A width of 10.3
    // at scale 2 gives 21 + 4 = 25 pixels, or 12.5 units; the rounding surplus falls at the right
    // and top.
    raster->local = {bounds.x - pad, bounds.y - pad, width / pixelsPerUnit, height / pixelsPerUnit};
    // cairo draws straight into the texture's own pixels, so the surface has to be finished with
    // before the texture goes away.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster->texture.Pixels()),
                                            CAIRO_FORMAT_ARGB32, width, height, raster->texture.StrideBytes());
    cairo_t* cairo = cairo_create(surface);
    // Shape units are y up, texture rows run down: the top of `local` is row 0.
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, pixelsPerUnit, 0, 0, -pixelsPerUnit, -raster->local.x * pixelsPerUnit,
                      (raster->local.y + raster->local.height) * pixelsPerUnit);
    cairo_set_matrix(cairo, &matrix);
    // White leaves the shape's own colours unchanged, so one raster serves whatever tint is
    // applied when it is drawn.
    VectorPainter::Paint(cairo, shape, Color{1, 1, 1, 1});
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    // Has to follow the flush, since the spans are taken from the finished pixels.
    raster->spans = TexelSpans(raster->texture);
    return raster;
}

}  // namespace engine
