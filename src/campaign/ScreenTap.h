#pragma once
// What a scripted level counts as a tap: a new press of the first mouse button or a new touch,
// read from the input model of this frame.
class ScreenTap {
public:
    static bool ThisFrame();
    // A press (button or finger) is held now, new or not.
    static bool Held();
};
