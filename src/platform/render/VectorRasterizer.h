#pragma once
// Turns vector shapes into textures once per size: each (key, scale bucket) is painted with
// cairo a single time and kept. Buckets step by a quarter octave and round up, so a texture is
// never magnified by more than a few percent and never shrunk below 84 % of its painted size.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/RowBands.h"
#include "platform/render/TexelSpans.h"
#include "platform/render/Texture.h"
#include "platform/render/VectorShape.h"

namespace engine {

class VectorRasterizer {
public:
    // A painted shape: the texture covers `local` (in shape units, y up, padding included).
    struct Raster {
        Texture texture;
        TexelSpans spans;  // of the texture
        Rect local;
        float pixelsPerUnit = 0;
    };

    static constexpr int MAX_TEXTURE_SIZE = 2048;
    static constexpr int PADDING_PIXELS = 2;

    // The key must identify the shape's content: the first shape seen under a key is the one
    // painted. Returns null when the shape paints nothing.
    const Raster* Get(std::string_view key, const VectorShape& shape, float pixelsPerUnit);
    // A raster a frame will ask Get for.
    struct Wanted {
        std::string_view key;
        const VectorShape* shape = nullptr;
        float pixelsPerUnit = 0;
    };
    // Paints every wanted raster not painted yet, several at once on the bands' threads, so that
    // a frame showing many new shapes (the first of a battle) waits for the slowest thread only.
    void PaintAhead(std::span<const Wanted> wanted, RowBands& bands);
    // The shape's bounds in its own units (cached under the key); empty when it paints nothing.
    Rect Bounds(std::string_view key, const VectorShape& shape);
    // The pixels per unit a shape drawn at this scale is painted at.
    static float BucketScale(float pixelsPerUnit);
    int RasterCount() const { return rasterCount; }
    void Clear();

private:
    struct Entry {
        Rect bounds;
        std::map<int, std::unique_ptr<Raster>> byBucket;
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    Entry& EntryFor(std::string_view key, const VectorShape& shape);
    // Where the raster for that scale is kept; null when the shape paints nothing.
    std::unique_ptr<Raster>* Slot(std::string_view key, const VectorShape& shape, float pixelsPerUnit, float& scale);
    static int BucketOf(float pixelsPerUnit);
    static float ScaleOf(int bucket);
    static std::unique_ptr<Raster> Paint(const VectorShape& shape, Rect bounds, float pixelsPerUnit);

    std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> entries;
    int rasterCount = 0;
};

}  // namespace engine
