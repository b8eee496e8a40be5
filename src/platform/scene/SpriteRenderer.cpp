/*
 * Draws one picture, held either as a texture or as a vector shape. Each setter drops the other
 * kind, so Submit has at most one to draw, and with neither it adds nothing. Read goes through the
 * same setters, which keeps that rule for content too.
 */
#include "platform/scene/SpriteRenderer.h"

#include "platform/Resources.h"
#include "platform/render/VectorShapeReader.h"

namespace engine {

namespace {
// The count rises with each call, giving "sprite#1", "sprite#2" and so on, so a newly set shape
// cannot pick up a raster cached for an earlier one.
std::string NextShapeKey() {
    static uint64_t next = 0;
    return "sprite#" + std::to_string(++next);
}
}  // namespace

void SpriteRenderer::SetTexture(std::shared_ptr<const Texture> picture) {
    texture = std::move(picture);
    shape.reset();
    shapeKey.clear();
}

void SpriteRenderer::SetShape(VectorShape drawing) {
    shape = std::make_shared<const VectorShape>(std::move(drawing));
    shapeKey = NextShapeKey();
    texture.reset();
}

Rect SpriteRenderer::TextureRect() const {
    if (!texture) return {};
    float width = texture->Width() / pixelsPerUnit;
    float height = texture->Height() / pixelsPerUnit;
    // The pivot lands on the object's origin. A 200 by 100 texture at 100 pixels per unit with a
    // centred pivot gives {-1, -0.5, 2, 1}.
    return {-pivot.x * width, -pivot.y * height, width, height};
}

Affine SpriteRenderer::Mirror() const {
    return Affine::Scaling({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
}

void SpriteRenderer::Submit(RenderContext& context) {
    // The mirror is on the right, so it acts first, in local space: the picture flips about its
    // own origin whatever the object's rotation.
    const Affine transform = WorldFromLocal() * Mirror();
    const SortKey key = SortKeyIn(context.layers);
    if (shape) {
        context.list.AddVectorShape(*shape, shapeKey, transform, color, key);
    } else if (texture && !texture->Empty()) {
        QuadCommand quad;
        // A plain pointer, so this component's texture must stay alive until the list has been
        // rendered.
        quad.texture = texture.get();
        quad.local = TextureRect();
        quad.transform = transform;
        quad.tint = color;
        quad.uvOffset = textureOffset;
        quad.uvScale = textureScale;
        quad.repeat = textureRepeat;
        context.list.AddQuad(quad, key);
    }
}

void SpriteRenderer::Read(const ContentReader& reader, const SortingLayers& layers) {
    reader.AllowOnly({"shapes", "texture", "color", "flipX", "flipY", "pixelsPerUnit", "pivot",
                      "sortingLayer", "sortingOrder"});
    if (reader.Has("shapes") && reader.Has("texture")) throw reader.Error("texture", "give either shapes or a texture");
    color = reader.Color("color", color);
    flipX = reader.Bool("flipX", flipX);
    flipY = reader.Bool("flipY", flipY);
    pixelsPerUnit = reader.Float("pixelsPerUnit", pixelsPerUnit);
    // TextureRect divides by this value, so zero must not get through.
    if (pixelsPerUnit <= 0) throw reader.Error("pixelsPerUnit", "must be above 0");
    pivot = reader.Vec2("pivot", pivot);
    ReadSorting(reader, layers);
    if (reader.Has("shapes")) SetShape(VectorShapeReader::Read(reader, "shapes"));
    if (reader.Has("texture")) {
        const std::string path = reader.RequireString("texture");
        std::string problem;
        // The file is decoded on each Read; sharing comes from copying the component, not from a
        // cache.
        std::optional<Texture> picture = Texture::ReadPng((Resources::Root() / path).string(), problem);
        if (!picture)
            throw reader.Error("texture", "cannot read the PNG \"" + path + "\" under the content root: " + problem);
        SetTexture(std::make_shared<const Texture>(std::move(*picture)));
    }
}

}  // namespace engine
