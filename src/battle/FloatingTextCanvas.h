#pragma once
// The canvas the floating income and damage texts are drawn on: a world canvas laid over the
// battlefield one to one (a canvas unit is a world unit), so a text stays over the unit it
// came from as the camera scrolls. It draws on the "UI" layer, over the units, their bars and
// the effects, and under the HUD. Its FloatingTextStack keeps the texts on it from running
// into each other.
#include "platform/World.h"

class FloatingText;

class FloatingTextCanvas {
public:
    static constexpr const char* NAME = "ScreenSpaceCanvas";
    static constexpr const char* SORTING_LAYER = "UI";

    static engine::GameObject& Build(engine::World& world);
    // Puts a floating text on the battle's canvas, in front of the others, keeping its place in
    // the world; nothing when no battle has a canvas.
    static void Attach(engine::GameObject& text);
    // Lifts a text that has just started clear of the texts shown and keeps it apart from them
    // while it lives; nothing when no battle has a canvas.
    static void KeepApart(FloatingText& text);
};
