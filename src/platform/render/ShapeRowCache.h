#pragma once
// What the live shapes of the last frame painted, row by row, with the pixels each row held
// before: a HUD panel painted again unchanged over unchanged pixels gets its rows back without
// cairo. cairo's result for a row depends on the shape, its placement and that row's pixels
// alone, so a kept row is exactly what painting it again would give.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Affine.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureBlitter.h"
#include "platform/render/VectorShape.h"

namespace engine {

class ShapeRowCache {
public:
    // More live shapes than this in a frame are painted without keeping their rows.
    static constexpr size_t MAX_ENTRIES = 512;

    // One shape painted one way over the pixels `area` covers. Band threads touch only the rows
    // of their own band, so each row's fields are written by one thread at a time.
    class Entry {
    public:
        Entry(const VectorShape& shape, Color tint, const Affine& pixelFromShape, const PixelRect& area);
        bool Matches(const VectorShape& shape, Color tint, const Affine& pixelFromShape, const PixelRect& area) const;
        // Writes rows [from, to) as painted when each was kept over the pixels it holds now.
        bool Restore(Texture& target, int from, int to) const;
        // Keeps rows [from, to) of the area as `target` holds them before painting and as
        // `painted`, a picture of the area alone, holds them after.
        void Keep(const Texture& target, const Texture& painted, int from, int to);

    private:
        friend class ShapeRowCache;
        VectorShape shape;
        Color tint;
        Affine pixelFromShape;
        PixelRect area;
        Texture before, after;
        std::vector<uint8_t> rowKept;
        bool claimed = true;
    };

    // On the calling thread, before the bands paint: the entry of a shape painted that way
    // this frame, kept from the last frame when one matches; null past MAX_ENTRIES.
    Entry* Claim(const VectorShape& shape, Color tint, const Affine& pixelFromShape, const PixelRect& area);
    // Forgets the entries no shape claimed since the last call.
    void EndFrame();
    size_t Size() const { return entries.size(); }

private:
    std::vector<std::unique_ptr<Entry>> entries;
    // Where the next claim starts looking: shapes come in the same order frame after frame.
    size_t cursor = 0;
};

}  // namespace engine
