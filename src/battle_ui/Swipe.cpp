/*
 * Moves a scroll view between evenly spaced pages and scales pages and markers to match. Page
 * positions run from 0 to 1 in pos, and scroll_pos decides which of them is current. A held
 * pointer writes scroll_pos from the scroll view, a click writes it from the chosen page, and the
 * glide moves only the scroll view. Update lays the pages out first, because the later steps index
 * pos by page.
 */
#include "battle_ui/Swipe.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

namespace {

constexpr const char* CLICKED = "clicked";
constexpr const char* IDLE = ".";

// Covers a tenth of the remaining gap per call, so a page growing from 0.8 to 1 is at 0.82 after
// one frame. The depth scale is left alone.
void ScaleTowards(engine::GameObject& object, float scale) {
    engine::Vec3& s = object.transform().localScale;
    s.x = engine::mathf::Lerp(s.x, scale, Swipe::RATE);
    s.y = engine::mathf::Lerp(s.y, scale, Swipe::RATE);
}

bool IsPointerHeld() {
    const engine::Input& input = engine::Engine::Current().input();
    return input.GetMouseButton(0) || input.TouchCount() > 0;
}

}  // namespace

int Swipe::PageCount() const { return static_cast<int>(gameObject().Children().size()); }

// Five pages lie at 0, 0.25, 0.5, 0.75 and 1. The loop starts at 1, so a single page stays at 0
// and nothing is divided by zero.
void Swipe::LayOutPages(int count) {
    pos.assign(static_cast<size_t>(count), 0);
    for (int i = 1; i < count; ++i) pos[static_cast<size_t>(i)] = static_cast<float>(i) / static_cast<float>(count - 1);
}

bool Swipe::IsCurrent(int page) const {
    // Each page owns half a step on both sides: with five pages, 0.3 is within 0.125 of page 1 at
    // 0.25. A single page has no second entry, so its step is taken as 1.
    const float step = pos.size() > 1 ? pos[1] : 1;
    return std::fabs(scroll_pos - pos[static_cast<size_t>(page)]) < step / 2;
}

void Swipe::WhichBtnClicked(engine::GameObject& button) {
    button.name = CLICKED;
    btnNumber = button.SiblingIndex();
    takeTheBtn = &button;
    time = 0;
    runIt = true;
    LayOutPages(PageCount());
    // Makes the chosen page current at once; Jump and Settle then bring the scroll view to it.
    if (btnNumber < static_cast<int>(pos.size())) scroll_pos = pos[static_cast<size_t>(btnNumber)];
}

void Swipe::Update() {
    const int count = PageCount();
    if (count == 0 || !scrollbar) return;
    LayOutPages(count);
    // Pages may have gone since the click; Jump would then read past the end of pos.
    if (btnNumber >= count) runIt = false;
    // A long frame is limited to 1, so the blend in Jump cannot overshoot the page.
    if (runIt) Jump(engine::mathf::Clamp01(engine::Time::unscaledDeltaTime()));
    Settle();
    ShowPages();
}

// Adds a pull towards the clicked page on top of Settle's for about a second, and gives the
// clicked button its idle name back.
void Swipe::Jump(float deltaTime) {
    for (int i = 0; i < static_cast<int>(pos.size()); ++i) {
        if (!IsCurrent(i)) continue;
        const float value = scrollbar->horizontalNormalizedPosition();
        scrollbar->SetHorizontalNormalizedPosition(engine::mathf::Lerp(value, pos[static_cast<size_t>(btnNumber)], deltaTime));
        if (takeTheBtn && takeTheBtn->name == CLICKED) takeTheBtn->name = IDLE;
    }
    time += deltaTime;
    if (time > JUMP_SECONDS) runIt = false;
}

// Held, the carousel follows the finger; let go, it glides onto the current page.
void Swipe::Settle() {
    const float value = scrollbar->horizontalNormalizedPosition();
    if (IsPointerHeld()) {
        // The last value taken while held stays after release, so the page to glide to is fixed at
        // that moment.
        scroll_pos = value;
        return;
    }
    for (int i = 0; i < static_cast<int>(pos.size()); ++i)
        if (IsCurrent(i)) scrollbar->SetHorizontalNormalizedPosition(engine::mathf::Lerp(value, pos[static_cast<size_t>(i)], RATE));
}

void Swipe::ShowPages() {
    const auto& pages = gameObject().Children();
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        const bool current = IsCurrent(i);
        ScaleTowards(*pages[static_cast<size_t>(i)], current ? CURRENT_SCALE : OTHER_SCALE);
        // Pages beyond the last marker still scale; they just have no marker to update.
        if (!imageContent || i >= static_cast<int>(imageContent->Children().size())) continue;
        engine::GameObject& marker = *imageContent->Children()[static_cast<size_t>(i)];
        ScaleTowards(marker, current ? CURRENT_MARKER_SCALE : OTHER_SCALE);
        auto* picture = marker.GetComponent<engine::Image>();
        if (picture && colors.size() >= 2) picture->color = colors[current ? 1 : 0];
    }
}

void Swipe::Describe(engine::Fields& f) {
    f.reference("scrollbar", scrollbar);
    f.reference("imageContent", imageContent);
    f.reference("takeTheBtn", takeTheBtn);
}
