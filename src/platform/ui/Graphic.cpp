#include "platform/ui/Graphic.h"

#include "platform/Fields.h"

namespace engine {

Color Graphic::DrawnColor(float alpha) const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
}

// The controls name their fields as the layout format does (platform/ui/UiLayout).
void Graphic::Describe(Fields& f) {
    f.color("color", color);
    f.flag("raycastTarget", raycastTarget);
}

}  // namespace engine
