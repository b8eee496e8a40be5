/*
 * Takes the smaller of the two window-to-logical ratios as the scale, centres the scaled picture,
 * and undoes both steps to map window points back.
 */
#include "platform/window/Letterbox.h"

#include <cmath>

namespace engine {

Letterbox::Letterbox(int windowWidth, int windowHeight, int logicalWidth, int logicalHeight_)
    : logicalHeight(std::max(logicalHeight_, 1)) {
    int logicalW = std::max(logicalWidth, 1);
    // A 1000x600 window with a 400x300 picture gives ratios 2.5 and 2, so the scale is 2, the view
    // 800x600 and x 100. Window point (100, 0) then maps to logical (0, 300).
    scale = std::min(static_cast<float>(std::max(windowWidth, 1)) / logicalW,
                     static_cast<float>(std::max(windowHeight, 1)) / logicalHeight);
    view.width = static_cast<int>(std::lround(logicalW * scale));
    view.height = static_cast<int>(std::lround(logicalHeight * scale));
    view.x = (windowWidth - view.width) / 2;
    view.y = (windowHeight - view.height) / 2;
}

Vec2 Letterbox::ToLogical(Vec2 windowPoint) const {
    float x = (windowPoint.x - view.x) / scale;
    float yDown = (windowPoint.y - view.y) / scale;
    return {x, logicalHeight - yDown};
}

}  // namespace engine
