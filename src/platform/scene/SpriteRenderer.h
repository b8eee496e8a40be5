#pragma once
// Draws one picture at its object: a texture (pixelsPerUnit texels per world unit, placed by
// its pivot) or a vector shape (in the object's own units), tinted, optionally mirrored.
// Copies of a template share the picture.
#include <memory>
#include <string>

#include "platform/render/SortingLayers.h"
#include "platform/render/Texture.h"
#include "platform/render/VectorShape.h"
#include "platform/scene/RendererComponent.h"

namespace engine {

class SpriteRenderer : public ComponentOf<SpriteRenderer, RendererComponent> {
public:
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100;

    Color color;
    bool flipX = false;
    bool flipY = false;
    float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;
    Vec2 pivot{0.5f, 0.5f};  // of the texture, as fractions of its size
    // The texture's material: which part of it is shown (offset and tiling, in texture
    // fractions), and whether it repeats past its edges, so a scrolled texture wraps.
    Vec2 textureOffset{0, 0};
    Vec2 textureScale{1, 1};
    bool textureRepeat = false;

    void SetTexture(std::shared_ptr<const Texture> picture);
    const Texture* GetTexture() const { return texture.get(); }
    // Replaces the texture; the shape gets its own raster cache key.
    void SetShape(VectorShape drawing);
    const VectorShape* GetShape() const { return shape.get(); }
    // The texture's rectangle in the object's units (empty without a texture).
    Rect TextureRect() const;

    void Submit(RenderContext& context) override;

    // Optional "shapes" (a vector drawing) or "texture" (a PNG path under the content root),
    // "color", "flipX", "flipY", "pixelsPerUnit", "pivot", "sortingLayer", "sortingOrder".
    void Read(const ContentReader& reader, const SortingLayers& layers = SortingLayers());

private:
    Affine Mirror() const;

    std::shared_ptr<const Texture> texture;
    std::shared_ptr<const VectorShape> shape;
    std::string shapeKey;
};

}  // namespace engine
