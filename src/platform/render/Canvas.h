#pragma once
// The frame being drawn: a premultiplied picture that both our own loops and cairo paint into.
// Switching between the two goes through Pixels() and Cairo(), which keep cairo's view of the
// memory in step.
#include "platform/render/Texture.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // A new, cleared picture of the given size.
    void Resize(int width, int height);
    int Width() const { return picture.Width(); }
    int Height() const { return picture.Height(); }
    // For direct pixel writes.
    Texture& Pixels();
    const Texture& Picture() const { return picture; }
    // For cairo drawing; the context's state is reset to the identity transform.
    cairo_t* Cairo();
    void Clear(Color color);

private:
    void Attach();
    void Detach();
    enum class Writer { PIXELS, CAIRO };
    Texture picture;
    cairo_surface_t* surface = nullptr;
    cairo_t* context = nullptr;
    Writer lastWriter = Writer::PIXELS;
};

}  // namespace engine
