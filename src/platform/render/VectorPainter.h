#pragma once
// Paints a VectorShape with cairo in the context's current user space (one shape unit = one
// user unit), anti-aliased. Used both to rasterize attachments once and to draw shapes live.
#include "platform/Math.h"
#include "platform/render/VectorShape.h"

typedef struct _cairo cairo_t;

namespace engine {

class VectorPainter {
public:
    // Every fill and stroke colour is multiplied by tint. A POLYLINE is an open line: it is
    // only stroked, never filled.
    static void Paint(cairo_t* cairo, const VectorShape& shape, Color tint);

private:
    static void AddPath(cairo_t* cairo, const VectorPrimitive& primitive);
    static void AddRoundedRect(cairo_t* cairo, const VectorPrimitive& primitive);
    static void SetColor(cairo_t* cairo, Color color, Color tint);
};

}  // namespace engine
