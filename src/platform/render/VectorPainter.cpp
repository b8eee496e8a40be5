/*
 * Draws a shape's primitives with cairo in list order, so later ones cover earlier ones. For each
 * visible primitive, Paint has AddPath trace the outline, then fills it and strokes on top, with
 * SetColor before each. Save and restore undo the line style and colours, but cairo keeps the path
 * outside that saved state, so each primitive clears it first.
 */
#include "platform/render/VectorPainter.h"

#include <cairo.h>

namespace engine {

void VectorPainter::Paint(cairo_t* cairo, const VectorShape& shape, Color tint) {
    cairo_save(cairo);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    for (const auto& primitive : shape.primitives) {
        bool fill = primitive.hasFill && primitive.kind != VectorPrimitive::Kind::POLYLINE;
        bool stroke = primitive.hasStroke && primitive.strokeWidth > 0;
        if (!fill && !stroke) continue;
        cairo_new_path(cairo);
        AddPath(cairo, primitive);
        if (fill) {
            SetColor(cairo, primitive.fill, tint);
            // cairo_fill empties the path, so it is preserved when the stroke still needs it.
            if (stroke) cairo_fill_preserve(cairo);
            else cairo_fill(cairo);
        }
        if (stroke) {
            SetColor(cairo, primitive.stroke, tint);
            cairo_set_line_width(cairo, primitive.strokeWidth);
            cairo_stroke(cairo);
        }
    }
    cairo_restore(cairo);
}

void VectorPainter::AddPath(cairo_t* cairo, const VectorPrimitive& p) {
    switch (p.kind) {
    case VectorPrimitive::Kind::POLYGON:
    case VectorPrimitive::Kind::POLYLINE:
        for (size_t i = 0; i < p.points.size(); ++i) {
            if (i == 0) cairo_move_to(cairo, p.points[i].x, p.points[i].y);
            else cairo_line_to(cairo, p.points[i].x, p.points[i].y);
        }
        if (p.kind == VectorPrimitive::Kind::POLYGON && !p.points.empty()) cairo_close_path(cairo);
        break;
    case VectorPrimitive::Kind::CIRCLE:
        cairo_arc(cairo, p.center.x, p.center.y, std::max(p.radius, 0.0f), 0, 2 * mathf::PI);
        break;
    case VectorPrimitive::Kind::ELLIPSE:
        // A zero scale cannot be inverted and would put the context in an error state that stops
        // later drawing. Size holds the half axes here: 3 by 2 gives an ellipse 6 wide and 4 high,
        // while a RECT takes it as full width and height.
        if (p.size.x <= 0 || p.size.y <= 0) break;
        // Scale only while building the path, so the stroke keeps an even width.
        cairo_save(cairo);
        cairo_translate(cairo, p.center.x, p.center.y);
        cairo_scale(cairo, p.size.x, p.size.y);
        cairo_arc(cairo, 0, 0, 1, 0, 2 * mathf::PI);
        cairo_restore(cairo);
        break;
    case VectorPrimitive::Kind::RECT:
        AddRoundedRect(cairo, p);
        break;
    }
}

void VectorPainter::AddRoundedRect(cairo_t* cairo, const VectorPrimitive& p) {
    float w = p.size.x, h = p.size.y;
    float x = p.center.x - w / 2, y = p.center.y - h / 2;
    // Capped at half the shorter side so corners cannot overlap: a 10 by 4 box with radius 5 gets
    // r = 2.
    float r = mathf::Clamp(p.radius, 0.0f, std::min(w, h) / 2);
    if (r <= 0) {
        cairo_rectangle(cairo, x, y, w, h);
        return;
    }
    const float quarter = mathf::PI / 2;
    cairo_new_sub_path(cairo);
    // cairo joins each arc to the end of the previous one with a straight line, which forms the
    // sides; closing the path adds the last.
    cairo_arc(cairo, x + w - r, y + r, r, -quarter, 0);
    cairo_arc(cairo, x + w - r, y + h - r, r, 0, quarter);
    cairo_arc(cairo, x + r, y + h - r, r, quarter, 2 * quarter);
    cairo_arc(cairo, x + r, y + r, r, 2 * quarter, 3 * quarter);
    cairo_close_path(cairo);
}

void VectorPainter::SetColor(cairo_t* cairo, Color color, Color tint) {
    cairo_set_source_rgba(cairo, color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a);
}

}  // namespace engine
