/*
 * Edits a polyline's points by index and queues them as one world-space draw command.
 */
#include "platform/render/LineRenderer.h"

namespace engine {

// A negative index becomes a huge size_t, so at() throws for it just as it does past the end.
void LineRenderer::SetPosition(int index, Vec2 point) { positions.at(static_cast<size_t>(index)) = point; }

void LineRenderer::SetPositionCount(int count) {
    Vec2 fill = positions.empty() ? Vec2{} : positions.back();
    positions.resize(static_cast<size_t>(std::max(count, 0)), fill);
}

void LineRenderer::Draw(DrawList& list, SortKey key) const {
    if (!enabled || width <= 0 || positions.size() < 2) return;
    list.AddPolyline(positions, width, color, key, DrawSpace::WORLD, loop);
}

}  // namespace engine
