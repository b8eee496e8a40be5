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

// A shown text and its box where it is drawn now. Boxes are read once per pass: a text moves
// during a pass only when it is lifted, and then its box is read again.
struct Placed {
    FloatingText* text;
    engine::Rect box;
};

std::vector<Placed> ShownBoxes(std::span<FloatingText* const> texts) {
    std::vector<Placed> shown;
    shown.reserve(texts.size());
    for (FloatingText* text : texts)
        if (text->IsShown()) shown.push_back({text, text->Box()});
    return shown;
}

// How far `placed` must rise to clear every one of `others` that it is too close to, 0 if none.
float NeededLift(const Placed& placed, std::span<const Placed> others) {
    const engine::Rect& box = placed.box;
    float lift = 0;
    for (const Placed& other : others) {
        if (other.text == placed.text) continue;
        const engine::Rect& below = other.box;
        if (TooClose(box, below)) lift = std::max(lift, below.y + below.height + FloatingTextStack::GAP - box.y);
    }
    return lift;
}

// Each rise clears at least the highest text it was too close to, so one per other text will do.
void LiftClear(Placed& placed, std::span<const Placed> others) {
    for (size_t rise = 0; rise <= others.size(); ++rise) {
        const float lift = NeededLift(placed, others);
        if (lift <= 0) return;
        placed.text->Raise(lift);
        placed.box = placed.text->Box();
    }
}

}  // namespace

void FloatingTextStack::Add(FloatingText& text) {
    std::erase(texts, &text);
    if (!text.IsShown()) return;
    Placed added{&text, text.Box()};
    LiftClear(added, ShownBoxes(texts));
    texts.push_back(&text);
}

void FloatingTextStack::LateUpdate() {
    std::erase_if(texts, [](const FloatingText* text) { return !text->IsShown(); });
    std::vector<Placed> bottomUp = ShownBoxes(texts);
    // A stable sort keeps the older first among texts level with each other.
    std::stable_sort(bottomUp.begin(), bottomUp.end(), [](const Placed& a, const Placed& b) { return a.box.y < b.box.y; });
    for (size_t i = 1; i < bottomUp.size(); ++i) LiftClear(bottomUp[i], std::span(bottomUp).first(i));
}
