/*
 * Draws a polyline as given or carried along by its object's transform, and reads it from content.
 * Submit never changes line itself: the transformed points go into placed, so repeated draws do
 * not pile one transform upon another.
 */
#include "platform/scene/LineRendererComponent.h"

#include <nlohmann/json.hpp>

namespace engine {

void LineRendererComponent::Submit(RenderContext& context) {
    const SortKey key = SortKeyIn(context.layers);
    if (useWorldSpace) {
        line.Draw(context.list, key);
        return;
    }
    const Affine world = WorldFromLocal();
    placed = line;
    // One width cannot follow an uneven scale, so the largest axis counts: at a scale of 2 by 3, a
    // width of 0.1 becomes 0.3.
    placed.width = line.width * world.MaxAxisScale();
    for (int i = 0; i < line.PositionCount(); ++i) placed.SetPosition(i, world.Apply(line.GetPosition(i)));
    placed.Draw(context.list, key);
}

void LineRendererComponent::Read(const ContentReader& reader, const SortingLayers& layers) {
    reader.AllowOnly({"points", "width", "color", "loop", "useWorldSpace", "sortingLayer",
                      "sortingOrder"});
    std::vector<Vec2> points;
    for (const ContentReader& point : reader.Array("points")) {
        const nlohmann::json& value = point.Json();
        // Only the array form is accepted. The points gather in a local list, so a bad one throws
        // before line has changed.
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
            throw ContentError(point.File(), point.Path(), "expected [x, y]");
        points.push_back({value[0].get<float>(), value[1].get<float>()});
    }
    line.SetPositions(std::move(points));
    line.width = reader.Float("width", line.width);
    if (line.width < 0) throw reader.Error("width", "must not be negative");
    line.color = reader.Color("color", line.color);
    line.loop = reader.Bool("loop", line.loop);
    useWorldSpace = reader.Bool("useWorldSpace", useWorldSpace);
    ReadSorting(reader, layers);
}

}  // namespace engine
