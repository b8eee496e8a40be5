/*
 * Reuses painted rows by comparing pixels instead of painting again. Claim hands out the entry for
 * a shape; that entry either restores a run of rows or, when it can't, is given the rows' pixels
 * from before and after painting through Keep. EndFrame drops what went unclaimed, so an entry
 * lives only as long as its shape is claimed unchanged frame after frame.
 */
#include "platform/render/ShapeRowCache.h"

#include <algorithm>

namespace engine {

namespace {

bool SameRect(const PixelRect& a, const PixelRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A field added to VectorPrimitive that affects painting must be compared here too, or a changed
// shape would get its old rows back.
bool SamePrimitive(const VectorPrimitive& a, const VectorPrimitive& b) {
    return a.kind == b.kind && a.points == b.points && a.center == b.center && a.size == b.size &&
           a.radius == b.radius && a.hasFill == b.hasFill && a.fill == b.fill && a.hasStroke == b.hasStroke &&
           a.stroke == b.stroke && a.strokeWidth == b.strokeWidth;
}

bool SameShape(const VectorShape& a, const VectorShape& b) {
    return std::equal(a.primitives.begin(), a.primitives.end(), b.primitives.begin(), b.primitives.end(), SamePrimitive);
}

}  // namespace

ShapeRowCache::Entry::Entry(const VectorShape& shape_, Color tint_, const Affine& pixelFromShape_, const PixelRect& area_)
    : shape(shape_), tint(tint_), pixelFromShape(pixelFromShape_), area(area_),
      before(area_.right - area_.left, area_.bottom - area_.top), after(before.Width(), before.Height()),
      rowKept(static_cast<size_t>(before.Height()), 0) {}

bool ShapeRowCache::Entry::Matches(const VectorShape& other, Color otherTint, const Affine& otherPixelFromShape,
                                   const PixelRect& otherArea) const {
    return SameRect(area, otherArea) && tint == otherTint && pixelFromShape == otherPixelFromShape &&
           SameShape(shape, other);
}

// Checks the whole run before writing anything: on false the target is untouched and can still be
// painted normally.
bool ShapeRowCache::Entry::Restore(Texture& target, int from, int to) const {
    const int width = before.Width();
    for (int y = from; y < to; ++y) {
        const int row = y - area.top;
        if (!rowKept[row] || !std::equal(before.Row(row), before.Row(row) + width, target.Row(y) + area.left))
            return false;
    }
    for (int y = from; y < to; ++y) std::copy_n(after.Row(y - area.top), width, target.Row(y) + area.left);
    return true;
}

void ShapeRowCache::Entry::Keep(const Texture& target, const Texture& painted, int from, int to) {
    const int width = before.Width();
    for (int y = from; y < to; ++y) {
        const int row = y - area.top;
        std::copy_n(target.Row(y) + area.left, width, before.Row(row));
        std::copy_n(painted.Row(row), width, after.Row(row));
        // One byte per row, so bands on different threads can set neighbouring flags; packed bits
        // would share a byte.
        rowKept[row] = 1;
    }
}

ShapeRowCache::Entry* ShapeRowCache::Claim(const VectorShape& shape, Color tint, const Affine& pixelFromShape,
                                           const PixelRect& area) {
    // With entries A, B, C, claiming A leaves the cursor at 1; claiming C then skips B and wraps
    // it to 0. Claimed entries are passed over, so two identical shapes in one frame get an entry
    // each.
    for (size_t n = 0; n < entries.size(); ++n) {
        Entry& entry = *entries[(cursor + n) % entries.size()];
        if (entry.claimed || !entry.Matches(shape, tint, pixelFromShape, area)) continue;
        entry.claimed = true;
        cursor = (cursor + n + 1) % entries.size();
        return &entry;
    }
    // Unclaimed entries from the last frame count until EndFrame: with 300 of them, 212 new shapes
    // still fit.
    if (entries.size() >= MAX_ENTRIES) return nullptr;
    entries.push_back(std::make_unique<Entry>(shape, tint, pixelFromShape, area));
    return entries.back().get();
}

void ShapeRowCache::EndFrame() {
    std::erase_if(entries, [](const std::unique_ptr<Entry>& entry) { return !entry->claimed; });
    for (const std::unique_ptr<Entry>& entry : entries) entry->claimed = false;
    cursor = 0;
}

}  // namespace engine
