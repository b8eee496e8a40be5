/*
 * Turns a content array into a VectorShape and throws an error tied to the offending entry or
 * field when a value is out of range. Read passes the entries in order to ReadPrimitive, which
 * chooses the geometry by type and then lets ReadPaint fill in the same primitive's colours and
 * stroke. The first bad entry ends the read, so a partly read drawing is never returned.
 */
#include "platform/render/VectorShapeReader.h"

#include <cmath>
#include <string>

namespace engine {

VectorShape VectorShapeReader::Read(const ContentReader& reader, std::string_view field) {
    std::vector<ContentReader> entries = reader.RequireArray(field);
    if (entries.empty()) throw reader.Error(field, "needs at least one shape");
    VectorShape shape;
    shape.primitives.reserve(entries.size());
    for (const ContentReader& entry : entries) shape.primitives.push_back(ReadPrimitive(entry));
    return shape;
}

std::vector<Vec2> VectorShapeReader::ReadPoints(const ContentReader& entry, size_t minimum) {
    std::vector<ContentReader> items = entry.RequireArray("points");
    // The caller sets the minimum: 3 points for a polygon, which needs an area, and 2 for a
    // polyline.
    if (items.size() < minimum)
        throw entry.Error("points", "needs at least " + std::to_string(minimum) + " points");
    std::vector<Vec2> points;
    points.reserve(items.size());
    for (const ContentReader& item : items) {
        const Vec2 point = item.AsVec2();
        // The limit is inclusive and applies to both signs: 10000 and -10000 pass, 10001 does not.
        // The error is raised on the item, not the entry, so that it points at the one bad point.
        if (std::fabs(point.x) > MAX_EXTENT || std::fabs(point.y) > MAX_EXTENT)
            throw item.Error(ContentReader::RangeProblem(-MAX_EXTENT, MAX_EXTENT));
        points.push_back(point);
    }
    return points;
}

float VectorShapeReader::ReadLength(const ContentReader& entry, std::string_view field) {
    const float length = entry.RequireFloat(field);
    // Zero gets its own message, because the range text below starts at 0 and would suggest that 0
    // is accepted.
    if (length <= 0) throw entry.Error(field, "must be above 0");
    if (length > MAX_EXTENT) throw entry.Error(field, ContentReader::RangeProblem(0.0f, MAX_EXTENT));
    return length;
}

Vec2 VectorShapeReader::ReadLengths(const ContentReader& entry, std::string_view field) {
    const Vec2 lengths = entry.RequireVec2(field);
    if (lengths.x <= 0 || lengths.y <= 0) throw entry.Error(field, "must be above 0");
    if (lengths.x > MAX_EXTENT || lengths.y > MAX_EXTENT)
        throw entry.Error(field, ContentReader::RangeProblem(0.0f, MAX_EXTENT));
    return lengths;
}

VectorPrimitive VectorShapeReader::ReadPrimitive(const ContentReader& entry) {
    using Kind = VectorPrimitive::Kind;
    // The type comes first because it decides which other fields the entry may have.
    std::string type = entry.RequireString("type");
    VectorPrimitive primitive;
    if (type == "polygon") {
        entry.AllowOnly({"type", "points", "fill", "stroke", "strokeWidth"});
        primitive.kind = Kind::POLYGON;
        primitive.points = ReadPoints(entry, 3);
    } else if (type == "polyline") {
        // A polyline may not have a fill. ReadPaint therefore finds hasFill false and insists on a
        // stroke.
        entry.AllowOnly({"type", "points", "stroke", "strokeWidth"});
        primitive.kind = Kind::POLYLINE;
        primitive.points = ReadPoints(entry, 2);
    } else if (type == "circle") {
        entry.AllowOnly({"type", "center", "radius", "fill", "stroke", "strokeWidth"});
        primitive.kind = Kind::CIRCLE;
        primitive.center = entry.Vec2("center", {}, -MAX_EXTENT, MAX_EXTENT);
        primitive.radius = ReadLength(entry, "radius");
    } else if (type == "ellipse") {
        entry.AllowOnly({"type", "center", "radii", "fill", "stroke", "strokeWidth"});
        primitive.kind = Kind::ELLIPSE;
        primitive.center = entry.Vec2("center", {}, -MAX_EXTENT, MAX_EXTENT);
        // These are radii, stored in size: [3, 2] describes an ellipse 6 wide and 4 high. A rect's
        // size is its full width and height.
        primitive.size = ReadLengths(entry, "radii");
    } else if (type == "rect") {
        entry.AllowOnly({"type", "center", "size", "cornerRadius", "fill", "stroke", "strokeWidth"});
        primitive.kind = Kind::RECT;
        primitive.center = entry.Vec2("center", {}, -MAX_EXTENT, MAX_EXTENT);
        primitive.size = ReadLengths(entry, "size");
        // Zero is valid here and means square corners, so ReadLength, which demands a value above
        // 0, does not fit.
        primitive.radius = entry.Float("cornerRadius", 0);
        if (primitive.radius < 0) throw entry.Error("cornerRadius", "must not be negative");
        if (primitive.radius > MAX_EXTENT) throw entry.Error("cornerRadius", ContentReader::RangeProblem(0.0f, MAX_EXTENT));
    } else {
        throw entry.Error("type", "unknown shape type \"" + type +
                                      "\" (expected polygon, polyline, circle, ellipse or rect)");
    }
    ReadPaint(entry, primitive);
    return primitive;
}

void VectorShapeReader::ReadPaint(const ContentReader& entry, VectorPrimitive& primitive) {
    // The presence of the field decides, not the colour, and this overrides the primitive's
    // default of true. A fill that is fully transparent still counts as a fill.
    primitive.hasFill = entry.Has("fill");
    primitive.fill = entry.Color("fill", Color{});
    primitive.hasStroke = entry.Has("stroke");
    primitive.stroke = entry.Color("stroke", Color{0, 0, 0, 1});
    primitive.strokeWidth = entry.Float("strokeWidth", 0);
    if (primitive.strokeWidth > MAX_EXTENT) throw entry.Error("strokeWidth", ContentReader::RangeProblem(0.0f, MAX_EXTENT));
    // A stroke without a strokeWidth falls back to 0 and fails here, so the two fields have to be
    // given together. The next check refuses the opposite case, a width without a stroke.
    if (primitive.hasStroke && primitive.strokeWidth <= 0)
        throw entry.Error("strokeWidth", "a stroke needs a width above 0");
    if (!primitive.hasStroke && entry.Has("strokeWidth")) throw entry.Error("strokeWidth", "there is no stroke colour");
    if (!primitive.hasFill && !primitive.hasStroke) throw entry.Error("draws nothing: give it a fill or a stroke");
}

}  // namespace engine
