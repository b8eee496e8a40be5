#pragma once
// A polyline in world units with one width and colour, such as an archer's aiming line.
#include <vector>

#include "platform/Math.h"
#include "platform/render/DrawList.h"

namespace engine {

class LineRenderer {
public:
    float width = 0.05f;
    Color color;
    bool loop = false;  // joins the last point back to the first
    bool enabled = true;

    void SetPositions(std::vector<Vec2> points) { positions = std::move(points); }
    void SetPosition(int index, Vec2 point);
    Vec2 GetPosition(int index) const { return positions.at(static_cast<size_t>(index)); }
    int PositionCount() const { return static_cast<int>(positions.size()); }
    // Grows with copies of the last point (or the origin), or drops points from the end.
    void SetPositionCount(int count);

    // Draws nothing when disabled, too thin or shorter than two points.
    void Draw(DrawList& list, SortKey key) const;

private:
    std::vector<Vec2> positions;
};

}  // namespace engine
