#pragma once
// One pointer (a finger, or the mouse) as the controls see it while it presses, drags and
// hovers. Positions are screen pixels, y up.
#include "platform/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;
    Vec2 delta;          // since the last event
    Vec2 pressPosition;
    Vec2 scrollDelta;    // mouse wheel, for scroll events
    GameObject* pointerPress = nullptr;  // the object that took the press
    GameObject* pointerDrag = nullptr;   // the object that would take (or takes) a drag
    GameObject* pointerEnter = nullptr;  // the object the pointer is over, for hover
    bool eligibleForClick = false;
    bool dragging = false;
    // A control that follows the finger from the first pixel (a slider) switches this off
    // when the press may turn into its drag.
    bool useDragThreshold = true;
};

}  // namespace engine
