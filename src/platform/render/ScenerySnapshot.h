#pragma once
// The world pass's picture as it stood after its first items, kept while those items and the
// view stay the same from one frame to the next: the sky, the mountains and the ground of a
// standing camera are painted once instead of every frame. A frame whose leading items match
// the kept ones bit for bit (same picture, shape or texture, transform, tint, clip) starts from
// the copy and paints only the rest, so its pixels are exactly those of painting everything.
// Only textured and vector quads count, whose pictures never change under the same texture or
// cache key (textures are immutable once made; a texture freed and another made at its very
// address between two frames, drawn in the same place, is the one case this cannot tell); the
// first item of another kind ends what can be kept.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/Affine.h"
#include "platform/render/DrawList.h"
#include "platform/render/FramePainter.h"
#include "platform/render/RowBands.h"
#include "platform/render/Texture.h"

namespace engine {

class ScenerySnapshot {
public:
    // At most this many leading items are compared and kept.
    static constexpr size_t MAX_ITEMS = 256;

    // How many of the leading items of `order` the kept picture already holds, after copying
    // it into `canvas` (in bands of rows on the bands' threads) and adding those items' counts to
    // `stats`; 0, touching nothing, when it holds none of this frame (the canvas is then to be
    // cleared and everything painted).
    size_t Restore(const DrawList& list, std::span<const size_t> order, const Affine& pixelFromSpace, uint32_t clearPixel,
                   Texture& canvas, RowBands& bands, RenderStats& stats);
    // After Restore returned 0: how many leading items to paint before calling Keep, 0 for none.
    size_t ItemsToKeep() const { return stableCount; }
    // Keeps the canvas as painted so far, with the counts of the items painted.
    void Keep(const Texture& canvas, const RenderStats& stats);

private:
    // What decides an item's pixels, with floats compared bit for bit.
    struct Signature {
        int kind = 0;
        const void* picture = nullptr;
        std::string key;
        float numbers[22] = {};
        bool repeat = false;
        bool hasClip = false;
        bool operator==(const Signature& other) const;
    };
    static std::optional<Signature> SignatureOf(const DrawList& list, const DrawItem& item);
    bool SameView(const Affine& pixelFromSpace, uint32_t clearPixel, const Texture& canvas) const;
    void Remember(const Affine& pixelFromSpace, uint32_t clearPixel, const Texture& canvas);

    // Of the last frame's leading cacheable items.
    std::vector<Signature> last;
    Affine lastView;
    uint32_t lastClear = 0;
    int lastWidth = 0, lastHeight = 0;
    size_t stableCount = 0;
    // The kept picture and how many leading items it holds.
    Texture picture;
    size_t keptCount = 0;
    RenderStats keptStats;
};

}  // namespace engine
