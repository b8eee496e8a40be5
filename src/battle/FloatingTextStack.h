#pragma once
// Keeps the floating texts on the battle's canvas from running into each other, so numbers
// and words that land together stack up instead of merging into one unreadable word ("130130",
// "Block130"). A text that starts where another is shown goes up above it; a text that rises
// into one above it pushes that one up along with it. Each text keeps its own rise, drift and
// fade: the stack only ever moves texts up, so none jumps back down, and texts apart from all
// others are never touched. No random numbers are drawn here.
#include <vector>

#include "battle/FloatingText.h"
#include "platform/Component.h"

class FloatingTextStack : public engine::ComponentOf<FloatingTextStack> {
public:
    // Free height kept between two stacked texts, world units (about 3 pixels at 1280 x 720).
    static constexpr float GAP = 0.04f;

    // Lifts `text`, which has just started, clear of every text shown and keeps it apart from
    // them while it is shown. A pooled text that starts again is taken as new.
    void Add(FloatingText& text);
    // Once every text has moved this frame: from the lowest up, each is pushed clear of those
    // below it.
    void LateUpdate() override;

private:
    // Shown texts, oldest first. They are pooled effects on the canvas, which outlive none of them.
    std::vector<FloatingText*> texts;
};
