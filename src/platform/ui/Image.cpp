/*
 * Submits one picture to the draw list: Submit settles colour and rectangle, drops what would not
 * be visible, and hands over to the shape, vector or texture path. Partial fills differ by path.
 * Shapes become clipped polygons, a linear fill of a texture shrinks the quad together with its
 * texture window, and a radial fill of a texture clears pixels in a cached copy.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/Fields.h"
#include "platform/ui/ImageGeometry.h"
#include "platform/ui/RectMath.h"

namespace engine {

namespace {

VectorPrimitive FilledPrimitive(Color color) {
    VectorPrimitive primitive;
    primitive.fill = color;
    return primitive;
}

}  // namespace

void Image::SetVectorShape(std::shared_ptr<const VectorShape> drawing) {
    vectorShape = std::move(drawing);
    // Switching the shape makes the drawing show at once; a texture set earlier is kept but no
    // longer drawn.
    shape = ImageShape::VECTOR;
}

void Image::SetTexture(std::shared_ptr<const Texture> picture) {
    texture = std::move(picture);
    shape = ImageShape::TEXTURE;
}

// Fits the content's proportions into the rectangle if asked to. Content that is missing or has no
// height leaves the rectangle unchanged, which also avoids a division by zero.
Rect Image::DrawRect(Rect rect) const {
    if (!preserveAspect) return rect;
    if (shape == ImageShape::TEXTURE && texture && !texture->Empty())
        return RectMath::FitAspect(rect, static_cast<float>(texture->Width()) / texture->Height());
    if (shape == ImageShape::VECTOR && vectorShape) {
        const Rect bounds = vectorShape->Bounds();
        if (bounds.height > 0) return RectMath::FitAspect(rect, bounds.width / bounds.height);
    }
    if (shape == ImageShape::CIRCLE) return RectMath::FitAspect(rect, 1);
    return rect;
}

void Image::Submit(const UiDrawContext& context) {
    const Color color = DrawnColor(context.node.alpha);
    const Rect rect = DrawRect(context.node.rect);
    // Empty rectangles have to stop here, because the texture path divides by the width and
    // height.
    if (color.a <= 0 || RectMath::IsEmpty(rect) || context.IsCulled(rect)) return;
    if (fillMethod != FillMethod::NONE && fillAmount <= 0) return;
    switch (shape) {
    case ImageShape::VECTOR: SubmitVector(context, rect, color); break;
    case ImageShape::TEXTURE: SubmitTexture(context, rect, color); break;
    default: SubmitShape(context, rect, color); break;
    }
}

std::vector<Vec2> Image::Outline(Rect rect) const {
    switch (shape) {
    case ImageShape::ROUNDED_RECTANGLE: return ImageGeometry::RoundedRectangleOutline(rect, cornerRadius);
    case ImageShape::CIRCLE: return ImageGeometry::EllipseOutline(rect);
    default: return ImageGeometry::RectangleOutline(rect);
    }
}

// Keeps the points whose product with the normal is at most the limit. Filling from the end
// negates both: for x = 0, width 100 and amount 0.3 the limit is -70, and -x <= -70 keeps x >= 70.
std::vector<Vec2> Image::LinearCut(const std::vector<Vec2>& outline, Rect rect) const {
    const float amount = mathf::Clamp01(fillAmount);
    if (fillMethod == FillMethod::HORIZONTAL) {
        return fillFromEnd ? ImageGeometry::ClipHalfPlane(outline, {-1, 0}, -(rect.x + rect.width * (1 - amount)))
                           : ImageGeometry::ClipHalfPlane(outline, {1, 0}, rect.x + rect.width * amount);
    }
    return fillFromEnd ? ImageGeometry::ClipHalfPlane(outline, {0, -1}, -(rect.y + rect.height * (1 - amount)))
                       : ImageGeometry::ClipHalfPlane(outline, {0, 1}, rect.y + rect.height * amount);
}

// The same cut for a plain rectangle, which can then stay a quad. Width 200 at amount 0.25 from
// the end gives a strip 50 wide that starts 150 in.
Rect Image::LinearCut(Rect rect) const {
    const float amount = mathf::Clamp01(fillAmount);
    if (fillMethod == FillMethod::HORIZONTAL) {
        const float width = rect.width * amount;
        return {fillFromEnd ? rect.x + rect.width - width : rect.x, rect.y, width, rect.height};
    }
    const float height = rect.height * amount;
    return {rect.x, fillFromEnd ? rect.y + rect.height - height : rect.y, rect.width, height};
}

void Image::SubmitShape(const UiDrawContext& context, Rect rect, Color color) {
    VectorPrimitive primitive = FilledPrimitive(color);
    if (!IsPartlyFilled()) {
        // Whole shapes keep cairo's exact curves.
        primitive.kind = shape == ImageShape::CIRCLE ? VectorPrimitive::Kind::ELLIPSE : VectorPrimitive::Kind::RECT;
        primitive.center = rect.Center();
        // An ellipse takes its half axes as the size, a rectangle its full width and height.
        primitive.size = shape == ImageShape::CIRCLE ? Vec2{rect.width / 2, rect.height / 2}
                                                     : Vec2{rect.width, rect.height};
        primitive.radius = shape == ImageShape::ROUNDED_RECTANGLE ? cornerRadius : 0;
    } else {
        std::vector<Vec2> outline = Outline(rect);
        if (fillMethod == FillMethod::RADIAL_360) outline = ImageGeometry::RadialCut(outline, rect.Center(), fillAmount, fillClockwise);
        else outline = LinearCut(outline, rect);
        // Fewer than three points enclose no area, so a cut that leaves so few draws nothing.
        if (outline.size() < 3) return;
        primitive.kind = VectorPrimitive::Kind::POLYGON;
        primitive.points = std::move(outline);
    }
    drawn.primitives = {std::move(primitive)};
    // The primitive already carries the colour, so only the default colour is passed here;
    // SubmitVector passes the real one instead.
    context.list.AddShape(drawn, context.SpaceFromLocal(), Color{}, context.key, context.space);
}

void Image::SubmitVector(const UiDrawContext& context, Rect rect, Color color) const {
    if (!vectorShape) return;
    const Rect bounds = vectorShape->Bounds();
    if (bounds.width <= 0 || bounds.height <= 0) return;
    // Applied right to left: the drawing's corner moves to the origin, is scaled, then moves to
    // the rectangle. With bounds (10, 10, 20, 20) and a target (0, 0, 100, 100), the point (30,
    // 30) becomes (20, 20) and then (100, 100).
    const Affine fit = Affine::Translation({rect.x, rect.y}) *
                       Affine::Scaling({rect.width / bounds.width, rect.height / bounds.height}) *
                       Affine::Translation({-bounds.x, -bounds.y});
    context.list.AddShape(*vectorShape, context.SpaceFromLocal() * fit, color, context.key, context.space);
}

void Image::SubmitTexture(const UiDrawContext& context, Rect rect, Color color) {
    if (!texture || texture->Empty()) return;
    const Texture* picture = texture.get();
    Rect shown = rect;
    // A radial fill keeps the whole quad and swaps the texture; a linear fill keeps the texture
    // and shrinks the quad.
    if (fillMethod == FillMethod::RADIAL_360 && fillAmount < 1) picture = &RadiallyCutTexture();
    else if (IsPartlyFilled()) shown = LinearCut(rect);
    if (RectMath::IsEmpty(shown)) return;
    // The shown part samples the matching part of the texture (t runs up, as y does).
    QuadCommand quad;
    quad.texture = picture;
    quad.local = shown;
    quad.transform = context.SpaceFromLocal();
    quad.tint = color;
    // Showing the right 30 of a width of 100 gives offset 0.7 and scale 0.3, so the picture is
    // uncovered rather than squeezed.
    quad.uvOffset = {(shown.x - rect.x) / rect.width, (shown.y - rect.y) / rect.height};
    quad.uvScale = {shown.width / rect.width, shown.height / rect.height};
    context.list.AddQuad(quad, context.key, context.space);
}

const Texture& Image::RadiallyCutTexture() {
    const float amount = mathf::Clamp01(fillAmount);
    // Cutting visits every pixel, so the result is kept between frames while the fill stays the
    // same.
    if (cutTexture && cutFrom == texture.get() && cutAmount == amount && cutClockwise == fillClockwise)
        return *cutTexture;
    // The source is shared and const, so the pixels are cleared in a copy.
    auto cut = std::make_shared<Texture>(*texture);
    // The filled share of a full turn in radians: 0.25 gives PI / 2.
    const float sweep = amount * 2 * mathf::PI;
    const Vec2 center{cut->Width() / 2.0f, cut->Height() / 2.0f};
    for (int y = 0; y < cut->Height(); ++y) {
        uint32_t* row = cut->Row(y);
        for (int x = 0; x < cut->Width(); ++x) {
            // Rows run down the texture; the sweep is measured with y up.
            const Vec2 offset{x + 0.5f - center.x, center.y - (y + 0.5f)};
            // Angles are taken at pixel centres, hence the added 0.5. Pixels at or beyond the
            // sweep are zeroed, and the texture keeps its size, so the quad needs no change.
            if (ImageGeometry::SweepAngle(offset, fillClockwise) >= sweep) row[x] = 0;
        }
    }
    // A new texture each time: copies of this image may still share the previous one.
    cutTexture = std::move(cut);
    cutFrom = texture.get();
    cutAmount = amount;
    cutClockwise = fillClockwise;
    return *cutTexture;
}

// The shape and the fill are enums, read by the layout reader.
void Image::Describe(Fields& f) {
    Graphic::Describe(f);
    f.number("cornerRadius", cornerRadius, {0, 10000});
    f.number("fillAmount", fillAmount, {0, 1});
    f.flag("fillFromEnd", fillFromEnd);
    f.flag("fillClockwise", fillClockwise);
    f.flag("preserveAspect", preserveAspect);
}

}  // namespace engine
