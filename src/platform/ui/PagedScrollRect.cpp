/*
 * Slides a scroll view to whole pages by writing its normalised position each frame. The end of a
 * drag picks a target, GoToPage clamps and stores it, and LateUpdate eases towards it until it is
 * within SETTLED. The page number changes, and listeners hear of it, when the target is chosen
 * rather than when the slide arrives.
 */
#include "platform/ui/PagedScrollRect.h"

#include <cmath>
#include <limits>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Damping.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
constexpr float SETTLED = 1e-4f;  // normalised distance treated as on the page
}

int PagedScrollRect::PageCount() const {
    if (!content) return 0;
    int count = 0;
    for (const auto& child : content->gameObject().Children())
        if (child->activeSelf() && !child->IsDestroyed()) ++count;
    return count;
}

float PagedScrollRect::PagePosition(int index) const {
    const int count = PageCount();
    // Avoids dividing by zero, and rests a lone page at the left or top end.
    if (count <= 1) return PagingAxis() == 0 ? 0.0f : 1.0f;
    const float along = static_cast<float>(index) / static_cast<float>(count - 1);
    // Vertical position 1 is the top, so the order flips: page 1 of 4 sits at 1/3 horizontally but
    // 2/3 vertically.
    return PagingAxis() == 0 ? along : 1 - along;
}

int PagedScrollRect::NearestPage() const {
    const int count = PageCount();
    if (count <= 1) return 0;
    float along = NormalizedPosition(PagingAxis());
    if (PagingAxis() == 1) along = 1 - along;
    // Four pages at 0.4 give 1.2, so page 1. Content pulled past an end yields a value outside 0
    // to 1, hence the clamp.
    return std::clamp(static_cast<int>(std::lround(along * static_cast<float>(count - 1))), 0, count - 1);
}

void PagedScrollRect::SetPage(int index) {
    if (index == page) return;
    // Stored before the event, so a listener that asks for the current page gets the new one.
    page = index;
    onPageChanged.Invoke(page);
}

void PagedScrollRect::GoToPage(int index, bool animate) {
    const int count = PageCount();
    SetPage(count == 0 ? 0 : std::clamp(index, 0, count - 1));
    StopMovement();
    snapVelocity = 0;
    snapping = animate;
    if (!animate) SetNormalizedPosition(PagePosition(page), PagingAxis());
}

void PagedScrollRect::OnBeginDrag(PointerEventData& event) {
    ScrollRect::OnBeginDrag(event);
    snapping = false;
    pageAtDragStart = page;
}

void PagedScrollRect::OnEndDrag(PointerEventData& event) {
    ScrollRect::OnEndDrag(event);
    int target = NearestPage();
    // Content moving towards -x (or +y) brings the next page in.
    const float flick = PagingAxis() == 0 ? -velocity().x : velocity().y;
    // A flick counts only if the nearest page is still the starting one, so a long fast drag does
    // not skip an extra page. GoToPage clamps a step past either end.
    if (target == pageAtDragStart && std::fabs(flick) > flickSpeed) target += flick > 0 ? 1 : -1;
    GoToPage(target);
}

void PagedScrollRect::LateUpdate() {
    if (snapping && !IsDragging()) {
        const int axis = PagingAxis();
        const float goal = PagePosition(page);
        const float now = NormalizedPosition(axis);
        float next = Damping::SmoothDamp(now, goal, snapVelocity, snapTime, std::numeric_limits<float>::infinity(),
                                         Time::unscaledDeltaTime());
        if (std::fabs(next - goal) < SETTLED) {
            next = goal;
            snapping = false;
        }
        SetNormalizedPosition(next, axis);
        StopMovement();
    }
    // Runs after the slide's step, so the base class measures and reports this frame's position.
    ScrollRect::LateUpdate();
}

void PagedScrollRect::Describe(Fields& f) {
    ScrollRect::Describe(f);
    f.number("snapTime", snapTime, {0, 10});
    f.number("flickSpeed", flickSpeed, {0, 100000});
}

}  // namespace engine
