#pragma once
// Reads a vector drawing from content: an array of shape entries in the format skeleton
// attachments use (content/formats/skeleton.md): polygon, polyline, circle, ellipse, rect.
#include <string_view>

#include "platform/ContentReader.h"
#include "platform/render/VectorShape.h"

namespace engine {

class VectorShapeReader {
public:
    // The array `field` of `reader`; it must hold at least one shape.
    static VectorShape Read(const ContentReader& reader, std::string_view field);

private:
    static VectorPrimitive ReadPrimitive(const ContentReader& entry);
    static std::vector<Vec2> ReadPoints(const ContentReader& entry, size_t minimum);
    static void ReadPaint(const ContentReader& entry, VectorPrimitive& primitive);
};

}  // namespace engine
