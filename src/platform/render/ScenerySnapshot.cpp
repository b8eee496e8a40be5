/*
 * Decides how much of a frame's leading scenery can be copied instead of painted. Each frame's
 * leading items are reduced to signatures and compared with those of the frame before. Items that
 * match in two successive frames become worth keeping; the caller then paints them, calls Keep,
 * and later frames copy that picture for as long as enough items match. Restore therefore has to
 * run once per world pass, before ItemsToKeep and Keep.
 */
#include "platform/render/ScenerySnapshot.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

void Put(float* numbers, int& at, std::initializer_list<float> values) {
    for (float v : values) numbers[at++] = v;
}

void PutAffine(float* numbers, int& at, const Affine& m) { Put(numbers, at, {m.a, m.b, m.c, m.d, m.tx, m.ty}); }
void PutColor(float* numbers, int& at, const Color& c) { Put(numbers, at, {c.r, c.g, c.b, c.a}); }

}  // namespace

// Bitwise comparison treats 0 and -0 as different, which costs a repaint but can't reuse a wrong
// picture. Unused slots stay zero and so compare equal.
bool ScenerySnapshot::Signature::operator==(const Signature& other) const {
    return kind == other.kind && picture == other.picture && repeat == other.repeat && hasClip == other.hasClip &&
           std::memcmp(numbers, other.numbers, sizeof numbers) == 0 && key == other.key;
}

std::optional<ScenerySnapshot::Signature> ScenerySnapshot::SignatureOf(const DrawList& list, const DrawItem& item) {
    Signature s;
    // A clipped textured quad fills the 22 slots exactly: 6 for the transform, 4 each for tint,
    // local rectangle, UV offset with scale, and clip. Another value needs a larger array.
    int at = 0;
    if (const auto* quad = std::get_if<QuadCommand>(&item.payload)) {
        s.kind = 1;
        s.picture = quad->texture;
        PutAffine(s.numbers, at, quad->transform);
        PutColor(s.numbers, at, quad->tint);
        Put(s.numbers, at, {quad->local.x, quad->local.y, quad->local.width, quad->local.height});
        Put(s.numbers, at, {quad->uvOffset.x, quad->uvOffset.y, quad->uvScale.x, quad->uvScale.y});
        s.repeat = quad->repeat;
    } else if (const auto* vector = std::get_if<VectorQuadCommand>(&item.payload)) {
        s.kind = 2;
        s.picture = vector->shape;
        s.key = list.KeyOf(*vector);
        PutAffine(s.numbers, at, vector->transform);
        PutColor(s.numbers, at, vector->tint);
    } else {
        return std::nullopt;
    }
    if (item.clip) {
        s.hasClip = true;
        Put(s.numbers, at, {item.clip->x, item.clip->y, item.clip->width, item.clip->height});
    }
    return s;
}

bool ScenerySnapshot::SameView(const Affine& view, uint32_t clearPixel, const Texture& canvas) const {
    const float now[] = {view.a, view.b, view.c, view.d, view.tx, view.ty};
    const float then[] = {lastView.a, lastView.b, lastView.c, lastView.d, lastView.tx, lastView.ty};
    return std::memcmp(now, then, sizeof now) == 0 && clearPixel == lastClear && canvas.Width() == lastWidth &&
           canvas.Height() == lastHeight;
}

void ScenerySnapshot::Remember(const Affine& view, uint32_t clearPixel, const Texture& canvas) {
    lastView = view;
    lastClear = clearPixel;
    lastWidth = canvas.Width();
    lastHeight = canvas.Height();
}

// Say 40 leading items stay the same. The first frame has nothing to compare with and returns 0.
// The second matches 40, still returns 0, and sets stableCount to 40 so the caller can keep them.
// The third copies the picture and returns 40.
size_t ScenerySnapshot::Restore(const DrawList& list, std::span<const size_t> order, const Affine& pixelFromSpace,
                                uint32_t clearPixel, Texture& canvas, RowBands& bands, RenderStats& stats) {
    const bool sameView = !last.empty() && SameView(pixelFromSpace, clearPixel, canvas);
    std::vector<Signature> current;
    const size_t limit = std::min(order.size(), MAX_ITEMS);
    for (size_t i = 0; i < limit; ++i) {
        std::optional<Signature> signature = SignatureOf(list, list.Item(order[i]));
        if (!signature) break;
        current.push_back(std::move(*signature));
    }
    size_t matching = 0;
    if (sameView)
        while (matching < current.size() && matching < last.size() && current[matching] == last[matching]) ++matching;
    // Updated on a hit too. The kept picture remains valid because each frame since Keep has
    // matched its predecessor in at least keptCount items.
    last = std::move(current);
    Remember(pixelFromSpace, clearPixel, canvas);
    // More matches than were kept don't enlarge the picture. A match here also means the view is
    // unchanged, so picture and canvas have the same size.
    if (keptCount > 0 && matching >= keptCount) {
        // A whole screen is more than one thread's memory bandwidth can copy in good time.
        bands.Run(picture.Height(), [&](int top, int bottom) {
            std::copy(picture.Row(top), picture.Row(bottom), canvas.Row(top));
        });
        stats.drawn += keptStats.drawn;
        stats.culled += keptStats.culled;
        stats.reused += static_cast<int>(keptCount);
        stableCount = 0;
        return keptCount;
    }
    // If 30 of 40 kept items still match, the old picture is given up and those 30 are offered for
    // keeping in this same frame.
    keptCount = 0;
    stableCount = matching;
    return 0;
}

// The stats passed in must count only the kept items, because Restore adds them again on each
// frame that reuses the picture.
void ScenerySnapshot::Keep(const Texture& canvas, const RenderStats& stats) {
    picture = canvas;
    keptCount = stableCount;
    keptStats = stats;
}

}  // namespace engine
