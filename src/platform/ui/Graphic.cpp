#include "platform/ui/Graphic.h"

namespace engine {

Color Graphic::DrawnColor(float alpha) const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
}

}  // namespace engine
