/*
 * Turns an array of shape entries into a VectorShape, stopping with a content error at the first
 * entry that breaks a rule. ReadPrimitive picks the kind from "type", checks the fields that kind
 * may have, reads its geometry and leaves fill and stroke to ReadPaint. A primitive that comes
 * back has a size that can be drawn and at least one paint.
 */
#include "platform/ui/VectorShapeReader.h"

#include "platform/ui/ContentNames.h"

namespace engine {

VectorShape VectorShapeReader::Read(const ContentReader& reader, std::string_view field) {
    VectorShape shape;
    for (const ContentReader& entry : reader.RequireArray(field)) shape.primitives.push_back(ReadPrimitive(entry));
    if (shape.primitives.empty()) throw reader.Error(field, "needs at least one shape");
    return shape;
}

// The count is checked before the points are read, so a list that is too short is reported as such
// even if its points are malformed too.
std::vector<Vec2> VectorShapeReader::ReadPoints(const ContentReader& entry, size_t minimum) {
    std::vector<Vec2> points;
    const std::vector<ContentReader> items = entry.RequireArray("points");
    if (items.size() < minimum) throw entry.Error("points", "needs at least " + std::to_string(minimum) + " points");
    for (const ContentReader& item : items) {
        const nlohmann::json& value = item.Json();
        // The error is raised on the item rather than the entry, so it names the very point that
        // is wrong. [1, 2, 3] and ["1", 2] are both refused.
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
            throw item.Error("", "expected a pair of numbers [x, y]");
        points.push_back({value[0].get<float>(), value[1].get<float>()});
    }
    return points;
}

VectorPrimitive VectorShapeReader::ReadPrimitive(const ContentReader& entry) {
    using Kind = VectorPrimitive::Kind;
    const std::string type = entry.RequireString("type");
    VectorPrimitive p;
    if (type == "polygon") {
        // Each kind gives its own list of fields before it reads them. A new field must be added
        // here as well as read below.
        ContentNames::AllowOnly(entry, {"type", "points", "fill", "stroke", "strokeWidth"});
        p.kind = Kind::POLYGON;
        p.points = ReadPoints(entry, 3);
    } else if (type == "polyline") {
        // An open line has no inside, so "fill" is not in its list, and ReadPaint then makes a
        // stroke compulsory.
        ContentNames::AllowOnly(entry, {"type", "points", "stroke", "strokeWidth"});
        p.kind = Kind::POLYLINE;
        p.points = ReadPoints(entry, 2);
    } else if (type == "circle") {
        ContentNames::AllowOnly(entry, {"type", "center", "radius", "fill", "stroke", "strokeWidth"});
        p.kind = Kind::CIRCLE;
        p.center = entry.Vec2("center", {});
        p.radius = entry.RequireFloat("radius");
        if (p.radius <= 0) throw entry.Error("radius", "must be above 0");
    } else if (type == "ellipse") {
        ContentNames::AllowOnly(entry, {"type", "center", "radii", "fill", "stroke", "strokeWidth"});
        p.kind = Kind::ELLIPSE;
        p.center = entry.Vec2("center", {});
        // The size member holds radii for an ellipse but the "size" field for a rect, and radius
        // is a circle's radius or a rect's corner radius. Code that uses a primitive must look at
        // its kind first.
        p.size = entry.RequireVec2("radii");
        if (p.size.x <= 0 || p.size.y <= 0) throw entry.Error("radii", "must be above 0");
    } else if (type == "rect") {
        ContentNames::AllowOnly(entry, {"type", "center", "size", "cornerRadius", "fill", "stroke", "strokeWidth"});
        p.kind = Kind::RECT;
        p.center = entry.Vec2("center", {});
        p.size = entry.RequireVec2("size");
        if (p.size.x <= 0 || p.size.y <= 0) throw entry.Error("size", "must be above 0");
        p.radius = entry.Float("cornerRadius", 0);
        if (p.radius < 0) throw entry.Error("cornerRadius", "must not be negative");
    } else {
        throw entry.Error("type", "unknown shape type \"" + type + "\" (expected polygon, polyline, circle, ellipse or rect)");
    }
    ReadPaint(entry, p);
    return p;
}

// Runs after the geometry for every kind. The width and the stroke colour must come together: a
// stroke without "strokeWidth" gets 0 and is refused, and a width without a stroke is refused too,
// even beside a fill.
void VectorShapeReader::ReadPaint(const ContentReader& entry, VectorPrimitive& p) {
    p.hasFill = entry.Has("fill");
    if (p.hasFill) p.fill = entry.RequireColor("fill");
    p.hasStroke = entry.Has("stroke");
    if (p.hasStroke) p.stroke = entry.RequireColor("stroke");
    p.strokeWidth = entry.Float("strokeWidth", 0);
    if (p.hasStroke && p.strokeWidth <= 0) throw entry.Error("strokeWidth", "a stroke needs a width above 0");
    if (!p.hasStroke && entry.Has("strokeWidth")) throw entry.Error("strokeWidth", "there is no stroke colour");
    if (!p.hasFill && !p.hasStroke) throw entry.Error("", "draws nothing: give it a fill or a stroke");
}

}  // namespace engine
