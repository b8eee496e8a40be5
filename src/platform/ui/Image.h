#pragma once
// A picture filling its element's rectangle: a plain, rounded or round shape in its colour, a
// vector drawing stretched over the rectangle, or a texture tinted by the colour.
// A fill shows only part of it: HORIZONTAL and VERTICAL grow from one side (from the right or
// the top when `fillFromEnd`), RADIAL_360 sweeps from the top, clockwise unless told otherwise
// (progress rings). Fills apply to the built-in shapes and to textures, not to vector drawings.
#include <memory>

#include "platform/render/Texture.h"
#include "platform/render/VectorShape.h"
#include "platform/ui/Graphic.h"

namespace engine {

enum class ImageShape { RECTANGLE, ROUNDED_RECTANGLE, CIRCLE, VECTOR, TEXTURE };
enum class FillMethod { NONE, HORIZONTAL, VERTICAL, RADIAL_360 };

class Image : public ComponentOf<Image, Graphic> {
public:
    ImageShape shape = ImageShape::RECTANGLE;
    float cornerRadius = 8;  // ROUNDED_RECTANGLE, in canvas units
    std::shared_ptr<const VectorShape> vectorShape;  // VECTOR
    std::shared_ptr<const Texture> texture;          // TEXTURE
    FillMethod fillMethod = FillMethod::NONE;
    float fillAmount = 1;
    bool fillFromEnd = false;
    bool fillClockwise = true;
    // Keeps the drawing's or texture's proportions, centred in the rectangle.
    bool preserveAspect = false;

    void SetVectorShape(std::shared_ptr<const VectorShape> drawing);
    void SetTexture(std::shared_ptr<const Texture> picture);

    void Describe(Fields& f) override;
    void Submit(const UiDrawContext& context) override;

private:
    Rect DrawRect(Rect rect) const;
    bool IsPartlyFilled() const { return fillMethod != FillMethod::NONE && fillAmount < 1; }
    void SubmitShape(const UiDrawContext& context, Rect rect, Color color);
    void SubmitVector(const UiDrawContext& context, Rect rect, Color color) const;
    void SubmitTexture(const UiDrawContext& context, Rect rect, Color color);
    std::vector<Vec2> Outline(Rect rect) const;
    std::vector<Vec2> LinearCut(const std::vector<Vec2>& outline, Rect rect) const;
    Rect LinearCut(Rect rect) const;
    const Texture& RadiallyCutTexture();

    // What the draw list points at until the frame is drawn.
    VectorShape drawn;
    // The texture with the radial fill cut out; remade when the fill changes.
    std::shared_ptr<const Texture> cutTexture;
    const Texture* cutFrom = nullptr;
    float cutAmount = -1;
    bool cutClockwise = true;
};

}  // namespace engine
