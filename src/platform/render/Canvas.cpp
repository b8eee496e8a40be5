/*
 * Lets direct pixel writes and cairo share one block of memory. `lastWriter` records who wrote
 * last, so a flush or dirty mark is made only when the writer changes.
 */
#include "platform/render/Canvas.h"

#include <cairo.h>

namespace engine {

Canvas::Canvas(int width, int height) : picture(std::max(width, 1), std::max(height, 1)) { Attach(); }

Canvas::~Canvas() { Detach(); }

void Canvas::Resize(int width, int height) {
    // The surface points into the picture's memory, so it goes before that memory is replaced.
    Detach();
    picture = Texture(std::max(width, 1), std::max(height, 1));
    lastWriter = Writer::PIXELS;
    Attach();
}

void Canvas::Attach() {
    surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.Pixels()),
                                                  CAIRO_FORMAT_ARGB32, picture.Width(), picture.Height(),
                                                  picture.StrideBytes());
    context = cairo_create(surface);
}

void Canvas::Detach() {
    cairo_destroy(context);
    cairo_surface_destroy(surface);
}

Texture& Canvas::Pixels() {
    if (lastWriter == Writer::CAIRO) cairo_surface_flush(surface);
    lastWriter = Writer::PIXELS;
    return picture;
}

cairo_t* Canvas::Cairo() {
    // Cairo may hold cached state of the surface and must be told that the pixels changed behind
    // its back.
    if (lastWriter == Writer::PIXELS) cairo_surface_mark_dirty(surface);
    lastWriter = Writer::CAIRO;
    // Transform and clip start fresh; other state, such as the source or line width, carries over
    // from earlier drawing.
    cairo_identity_matrix(context);
    cairo_reset_clip(context);
    return context;
}

void Canvas::Clear(Color color) { Pixels().Fill(Texture::Pack(color)); }

}  // namespace engine
