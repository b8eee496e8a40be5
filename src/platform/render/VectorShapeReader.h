#pragma once
// Reads a vector drawing from content: an array of shape entries (polygon, polyline, circle,
// ellipse, rect) in the format of content/formats/skeleton.md. Skeleton attachments, UI images,
// sprites and particles all draw with it, so one file format covers every drawing.
#include <string_view>
#include <vector>

#include "platform/ContentReader.h"
#include "platform/render/VectorShape.h"

namespace engine {

class VectorShapeReader {
public:
    // Every coordinate and length of a drawing lies within this; far beyond it, the bounds of a
    // scenery, a body or the field lose all precision.
    static constexpr float MAX_EXTENT = 10000;

    // The array `field` of `reader`; it must hold at least one shape.
    static VectorShape Read(const ContentReader& reader, std::string_view field);

private:
    static VectorPrimitive ReadPrimitive(const ContentReader& entry);
    // Points are [x, y] or {"x": x, "y": y}.
    static std::vector<Vec2> ReadPoints(const ContentReader& entry, size_t minimum);
    // A required length above 0 and at most MAX_EXTENT.
    static float ReadLength(const ContentReader& entry, std::string_view field);
    // A required pair of lengths above 0 and at most MAX_EXTENT.
    static Vec2 ReadLengths(const ContentReader& entry, std::string_view field);
    static void ReadPaint(const ContentReader& entry, VectorPrimitive& primitive);
};

}  // namespace engine
