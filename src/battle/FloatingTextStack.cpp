#include "battle/FloatingTextStack.h"

#include <algorithm>
#include <span>

namespace {

// Rounding leeway, so that a text just put on top of another counts as clear of it.
constexpr float TOLERANCE = 1e-4f;

bool TooClose(const engine::Rect& box, const engine::Rect& other) {
    const bool side = box.x < other.x + other.width && other.x < box.x + box.width;
    return side && box.y < other.y + other.height + FloatingTextStack::GAP - TOLERANCE &&
           other.y < box.y + box.height + FloatingTextStack::GAP - TOLERANCE;
}

// How far `text` must rise to clear every one of `others` that it is too close to, 0 if none.
float NeededLift(const FloatingText& text, std::span<FloatingText* const> others) {
    const engine::Rect box = text.Box();
    float lift = 0;
    for (const FloatingText* other : others) {
        if (other == &text || !other->IsShown()) continue;
        const engine::Rect below = other->Box();
        if (TooClose(box, below)) lift = std::max(lift, below.y + below.height + FloatingTextStack::GAP - box.y);
    }
    return lift;
}

// Each rise clears at least the highest text it was too close to, so one per other text will do.
void LiftClear(FloatingText& text, std::span<FloatingText* const> others) {
    for (size_t rise = 0; rise <= others.size(); ++rise) {
        const float lift = NeededLift(text, others);
        if (lift <= 0) return;
        text.Raise(lift);
    }
}

}  // namespace

void FloatingTextStack::Add(FloatingText& text) {
    std::erase(texts, &text);
    if (!text.IsShown()) return;
    LiftClear(text, texts);
    texts.push_back(&text);
}

void FloatingTextStack::LateUpdate() {
    std::erase_if(texts, [](const FloatingText* text) { return !text->IsShown(); });
    // A stable sort keeps the older first among texts level with each other.
    std::vector<FloatingText*> bottomUp = texts;
    std::stable_sort(bottomUp.begin(), bottomUp.end(),
                     [](const FloatingText* a, const FloatingText* b) { return a->Box().y < b->Box().y; });
    for (size_t i = 1; i < bottomUp.size(); ++i) LiftClear(*bottomUp[i], std::span(bottomUp).first(i));
}
