#pragma once
// What to draw this frame. Commands are collected in any order and drawn sorted: by sorting
// layer, then order in layer, then greater z first (depth equals height on the battlefield, so
// lower figures cover higher ones), then submission order. Referenced textures and shapes must
// outlive the frame.
// A clip cuts the items added while it is pushed to an axis-aligned rectangle in the units of
// their space (screen pixels, y up, for SCREEN; world units for WORLD); nested clips intersect.
// Both backends paint the same pixels for it: a pixel is kept when its centre lies inside.
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Affine.h"
#include "platform/render/Texture.h"
#include "platform/render/VectorShape.h"

namespace engine {

// WORLD goes through the camera and the colour grade; SCREEN is in screen pixels (origin at
// the bottom-left, y up) and is drawn after the graded world, like an overlay canvas.
enum class DrawSpace { WORLD, SCREEN };

struct SortKey {
    int layer = 0;  // a SortingLayers id
    int order = 0;  // order in layer
    float z = 0;
};

enum class HorizontalAlign { LEFT, CENTER, RIGHT };
enum class VerticalAlign { TOP, MIDDLE, BOTTOM };

struct TextStyle {
    float size = 0.5f;  // font size, in the space's units
    HorizontalAlign horizontal = HorizontalAlign::LEFT;
    VerticalAlign vertical = VerticalAlign::TOP;
    bool bold = false;
    Color color;
};

// A texture stretched over `local` (a rectangle in the object's units, y up), then transformed.
struct QuadCommand {
    const Texture* texture = nullptr;
    Rect local{-0.5f, -0.5f, 1, 1};
    Affine transform;
    Color tint;
    Vec2 uvOffset{0, 0};  // material offset and tiling
    Vec2 uvScale{1, 1};
    bool repeat = false;
};

// A vector shape drawn through its cached raster (see VectorRasterizer).
struct VectorQuadCommand {
    const VectorShape* shape = nullptr;
    size_t keyOffset = 0, keyLength = 0;
    Affine transform;
    Color tint;
};

// A vector shape painted live, anti-aliased, every frame.
struct ShapeCommand {
    const VectorShape* shape = nullptr;
    Affine transform;
    Color tint;
};

struct TextCommand {
    std::string text;
    Vec2 position;
    TextStyle style;
};

struct LineCommand {
    std::vector<Vec2> points;
    float width = 0.05f;
    Color color;
    bool closed = false;
};

using DrawPayload = std::variant<QuadCommand, VectorQuadCommand, ShapeCommand, TextCommand, LineCommand>;

struct DrawItem {
    SortKey key;
    DrawSpace space = DrawSpace::WORLD;
    DrawPayload payload;
    std::optional<Rect> clip;  // in the units of `space`; uncut when empty
};

class DrawList {
public:
    void AddQuad(const QuadCommand& quad, SortKey key, DrawSpace space = DrawSpace::WORLD);
    // The usual way in for skeleton attachments: shape, stable cache key, world affine, tint.
    void AddVectorShape(const VectorShape& shape, std::string_view cacheKey, const Affine& transform,
                        Color tint, SortKey key, DrawSpace space = DrawSpace::WORLD);
    void AddShape(const VectorShape& shape, const Affine& transform, Color tint, SortKey key,
                  DrawSpace space = DrawSpace::WORLD);
    // A solid rectangle; the list keeps the shape.
    void AddFilledRect(Rect rect, Color color, SortKey key, DrawSpace space = DrawSpace::WORLD);
    void AddText(std::string_view text, Vec2 position, const TextStyle& style, SortKey key,
                 DrawSpace space = DrawSpace::WORLD);
    void AddPolyline(std::span<const Vec2> points, float width, Color color, SortKey key,
                     DrawSpace space = DrawSpace::WORLD, bool closed = false);
    // Cuts what is added until the matching PopClip to `rect`, within any clip already pushed.
    void PushClip(Rect rect);
    void PopClip();
    // The clip the next item gets.
    std::optional<Rect> CurrentClip() const;
    // Drops the items and any clip still pushed.
    void Clear();

    size_t Size() const { return items.size(); }
    const DrawItem& Item(size_t index) const { return items[index]; }
    std::string_view KeyOf(const VectorQuadCommand& command) const;
    // Indices of the items in `space`, in drawing order.
    std::vector<size_t> SortedIndices(DrawSpace space) const;
    static bool DrawsBefore(const SortKey& first, const SortKey& second);

private:
    void Add(SortKey key, DrawSpace space, DrawPayload payload);

    std::vector<DrawItem> items;
    std::vector<Rect> clips;  // each already intersected with the ones below it
    std::string keys;
    std::deque<VectorShape> ownedShapes;
};

}  // namespace engine
