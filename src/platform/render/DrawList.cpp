/*
 * Collects a frame's draw commands as items, each stamped with its key, its space and the clip in
 * force, and hands out their indices in paint order. The public Add methods build a command and
 * end in Add, the one place that appends an item. Cache keys, text, points and rectangle shapes
 * are kept in the list, while textures and callers' shapes are only pointed to. Clear drops items
 * together with the key buffer and owned shapes they refer to.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::AddQuad(const QuadCommand& quad, SortKey key, DrawSpace space) { Add(key, space, quad); }

void DrawList::AddVectorShape(const VectorShape& shape, std::string_view cacheKey, const Affine& transform,
                              Color tint, SortKey key, DrawSpace space) {
    // The key is held as offset and length because a later append may move the buffer. With "ab"
    // stored, adding "cde" gives offset 2 and length 3, so the offset is taken before the append.
    VectorQuadCommand command{&shape, keys.size(), cacheKey.size(), transform, tint};
    keys.append(cacheKey);
    Add(key, space, command);
}

void DrawList::AddShape(const VectorShape& shape, const Affine& transform, Color tint, SortKey key,
                        DrawSpace space) {
    Add(key, space, ShapeCommand{&shape, transform, tint});
}

void DrawList::AddFilledRect(Rect rect, Color color, SortKey key, DrawSpace space) {
    // The command keeps a pointer to this shape. Growing a deque at its end leaves the existing
    // elements in place, which a vector would not.
    ownedShapes.push_back(VectorShape{{VectorPrimitive::Rect(rect.Center(), {rect.width, rect.height}, color)}});
    AddShape(ownedShapes.back(), Affine::Identity(), Color{}, key, space);
}

void DrawList::AddText(std::string_view text, Vec2 position, const TextStyle& style, SortKey key, DrawSpace space) {
    Add(key, space, TextCommand{std::string(text), position, style});
}

void DrawList::AddPolyline(std::span<const Vec2> points, float width, Color color, SortKey key, DrawSpace space,
                           bool closed) {
    Add(key, space, LineCommand{{points.begin(), points.end()}, width, color, closed});
}

void DrawList::PushClip(Rect rect) {
    if (!clips.empty()) {
        const Rect& outer = clips.back();
        const float left = std::max(rect.x, outer.x), bottom = std::max(rect.y, outer.y);
        const float right = std::min(rect.x + rect.width, outer.x + outer.width);
        const float top = std::min(rect.y + rect.height, outer.y + outer.height);
        // Outer {0, 0, 10, 10} with rect {6, 4, 8, 8} gives {6, 4, 4, 6}. Disjoint rectangles give
        // a zero size, still pushed so that PopClip stays paired.
        rect = {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
    }
    clips.push_back(rect);
}

void DrawList::PopClip() {
    if (!clips.empty()) clips.pop_back();
}

std::optional<Rect> DrawList::CurrentClip() const {
    if (clips.empty()) return std::nullopt;
    return clips.back();
}

void DrawList::Clear() {
    items.clear();
    clips.clear();
    keys.clear();
    ownedShapes.clear();
}

std::string_view DrawList::KeyOf(const VectorQuadCommand& command) const {
    // The view points into `keys`, so it holds only until the next AddVectorShape or Clear.
    return std::string_view(keys).substr(command.keyOffset, command.keyLength);
}

std::vector<size_t> DrawList::SortedIndices(DrawSpace space) const {
    std::vector<size_t> order;
    order.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].space == space) order.push_back(i);
    // Ties keep submission order, so equal keys draw the same way every frame.
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return DrawsBefore(items[a].key, items[b].key); });
    return order;
}

bool DrawList::DrawsBefore(const SortKey& first, const SortKey& second) {
    if (first.layer != second.layer) return first.layer < second.layer;
    if (first.order != second.order) return first.order < second.order;
    // Items with z 5 come before z 2, so the lower z is painted on top.
    return first.z > second.z;
}

void DrawList::Add(SortKey key, DrawSpace space, DrawPayload payload) {
    // A NaN depth would break the ordering for everything else.
    if (std::isnan(key.z)) key.z = 0;
    items.push_back({key, space, std::move(payload), CurrentClip()});
}

}  // namespace engine
