#pragma once
// A picture of a canvas (an image, a text). The UiRenderer asks each enabled one on an active
// element to submit its draw commands; the pointer tests hit it on its element's rectangle
// when it is a raycast target.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/UiDrawContext.h"

namespace engine {

class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;
    // Multiplied into `color` by the control that owns the picture (a pressed button darkens),
    // so the authored colour stays as set.
    Color tint;

    void Describe(Fields& f) override;
    virtual void Submit(const UiDrawContext& context) = 0;
    // The colour to draw with under a canvas-group alpha.
    Color DrawnColor(float alpha) const;
};

}  // namespace engine
