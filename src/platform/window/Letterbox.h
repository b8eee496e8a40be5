#pragma once
// Fits the logical resolution into a window of any size, keeping its aspect: the picture is
// scaled as large as fits and centred, with bars on the two remaining sides.
#include "platform/Math.h"

namespace engine {

class Letterbox {
public:
    struct Viewport {
        int x = 0, y = 0, width = 0, height = 0;  // in window units, y down from the top-left
    };

    Letterbox(int windowWidth, int windowHeight, int logicalWidth, int logicalHeight);

    Viewport View() const { return view; }
    float Scale() const { return scale; }
    // A window point (y down from the top-left) in logical screen coordinates (origin at the
    // bottom-left, y up). Points on the bars fall outside the logical screen.
    Vec2 ToLogical(Vec2 windowPoint) const;

private:
    Viewport view;
    float scale = 1;
    int logicalHeight;
};

}  // namespace engine
