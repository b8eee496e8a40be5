#pragma once
// Draws a texture onto a premultiplied picture through an affine map, sampling bilinearly in
// fixed point and compositing "over". This is the hot loop of every sprite and attachment.
#include <optional>

#include "platform/Math.h"
#include "platform/render/Affine.h"
#include "platform/render/TexelSpans.h"
#include "platform/render/Texture.h"

namespace engine {

// A block of whole pixels of a picture: columns [left, right), rows [top, bottom), rows down.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
};

struct BlitRequest {
    const Texture* source = nullptr;
    // Maps the unit square (x right, y down; (0,0) is the texture's top-left corner) to target
    // pixels. Only pixels whose centres fall inside this parallelogram are touched.
    Affine pixelFromUnit;
    // Texture coordinates with t up, as content sets a material's offset and tiling:
    // (s, t) = uvOffset + uvScale * (x, 1 - y).
    Vec2 uvOffset{0, 0};
    Vec2 uvScale{1, 1};
    // Wraps coordinates outside [0, 1) around; otherwise the edge texels stretch.
    bool repeat = false;
    // Straight-alpha colour multiplied into every sample.
    Color tint;
    // The source's non-transparent columns per row, when known: pixels whose taps all fall
    // outside them are skipped without sampling (the picture is the same either way).
    const TexelSpans* spans = nullptr;
};

class TextureBlitter {
public:
    // Returns false when nothing could be drawn (degenerate map, empty source, off the target).
    static bool Draw(Texture& target, const BlitRequest& request);
    // The same, touching only the pixels inside `clip`.
    static bool Draw(Texture& target, const BlitRequest& request, const PixelRect& clip);
    // The same picture as Draw, every pixel through the plain per-pixel sampler without any of
    // Draw's shortcuts (the SSE interior, upright rows, skipped spans): what they must match
    // to the byte.
    static bool DrawPlain(Texture& target, const BlitRequest& request, const PixelRect& clip);
    // The block of pixels Draw would work on, for a target of that size; none when Draw would
    // return false. Each row of it is drawn from that row alone, whatever the clip's top and
    // bottom, so rows can be drawn apart (RowBands).
    static std::optional<PixelRect> Area(int targetWidth, int targetHeight, const BlitRequest& request, const PixelRect& clip);
};

}  // namespace engine
