/*
 * Scrolls by writing the content's anchoredPosition, and measures view and content as boxes in the
 * view's own space to know how far it may go. A drag records its start, places the content
 * relative to that start, and leaves a speed behind for Glide to continue. LateUpdate glides,
 * samples the drag speed and then reports changes; that order matters because the sampling needs
 * the position stored by the previous report.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "platform/Fields.h"
#include "platform/Time.h"
#include "platform/ui/Damping.h"
#include "platform/ui/RectMath.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

constexpr float STOP_SPEED = 1;  // canvas units per second below which motion ends

// Returns a reference so that the per-axis loops can write through it.
float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

const RectTransform* ScrollRect::View() const {
    if (viewport) return viewport;
    return ownRect.Get([this]() -> const RectTransform* { return GetComponent<RectTransform>(); });
}

ScrollRect::Boxes ScrollRect::Measure() const {
    const RectTransform* view = View();
    if (!view) return {};
    auto bounds = [](Rect r) { return Bounds{{r.x, r.y}, {r.x + r.width, r.y + r.height}}; };
    Rect viewRect;
    const Affine canvasFromView = view->CanvasFromLocal(viewRect);
    const Bounds viewBounds = bounds(viewRect);
    if (!content) return {viewBounds, {}};
    Rect contentRect;
    // Goes from content to canvas to view, so a scaled or turned content is still compared in the
    // view's units.
    const Affine viewFromContent = canvasFromView.Inverse() * content->CanvasFromLocal(contentRect);
    Bounds contentBounds = bounds(RectMath::Bounds(contentRect, viewFromContent));
    // Content smaller than the view behaves as if it filled it, kept around its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        // View 100, content 60, vertical pivot 1: the excess of 40 all goes below, so the content
        // stays at the top.
        const float excess = Axis(viewBounds.Size(), axis) - Axis(contentBounds.Size(), axis);
        if (excess <= 0) continue;
        const float pivot = Axis(content->pivot, axis);
        Axis(contentBounds.min, axis) -= excess * pivot;
        Axis(contentBounds.max, axis) += excess * (1 - pivot);
    }
    return {viewBounds, contentBounds};
}

// Gives the correction that brings the content back to its limits after moving by `delta`; zero
// means no correction is needed.
Vec2 ScrollRect::OffsetToBounds(Vec2 delta, const Boxes& boxes) const {
    Vec2 offset;
    if (movementType == MovementType::UNRESTRICTED) return offset;
    const Bounds &view = boxes.view, &bounds = boxes.content;
    for (int axis = 0; axis < 2; ++axis) {
        if (!Moves(axis)) continue;
        // With the view at 0 to 100 and content at 0 to 300, a delta of 20 opens a gap at the low
        // side and gives -20. A delta of -230 puts the content's end at 70 and gives 30. The 0.001
        // margins ignore rounding noise.
        const float low = Axis(view.min, axis) - (Axis(bounds.min, axis) + Axis(delta, axis));
        const float high = Axis(view.max, axis) - (Axis(bounds.max, axis) + Axis(delta, axis));
        if (low < -0.001f) Axis(offset, axis) = low;
        else if (high > 0.001f) Axis(offset, axis) = high;
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result approaches the view size but does not pass it: a stretch of 100 in a view of 100
    // gives (1 - 1 / 1.55) * 100, about 35.5.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * mathf::Sign(overStretching);
}

void ScrollRect::SetContentPosition(Vec2 position) {
    if (!content) return;
    // An axis that does not scroll keeps its present position whatever the caller asks for.
    if (!horizontal) position.x = content->anchoredPosition.x;
    if (!vertical) position.y = content->anchoredPosition.y;
    content->anchoredPosition = position;
}

Vec2 ScrollRect::normalizedPosition() const {
    const Boxes boxes = Measure();
    return {NormalizedPosition(boxes, 0), NormalizedPosition(boxes, 1)};
}

float ScrollRect::NormalizedPosition(int axis) const { return NormalizedPosition(Measure(), axis); }

float ScrollRect::NormalizedPosition(const Boxes& boxes, int axis) const {
    const Bounds &view = boxes.view, &bounds = boxes.content;
    const float hidden = Axis(bounds.Size(), axis) - Axis(view.Size(), axis);
    // With nothing to scroll the division would be by about zero, so the answer is one of the two
    // ends.
    if (hidden <= 0.001f) return Axis(view.min, axis) > Axis(bounds.min, axis) ? 1.0f : 0.0f;
    // View 0 to 100 and content -50 to 250 hide 200 units, of which 50 lie before the view: 0.25.
    return (Axis(view.min, axis) - Axis(bounds.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!content) return;
    const Boxes boxes = Measure();
    const Bounds &view = boxes.view, &bounds = boxes.content;
    const float hidden = Axis(bounds.Size(), axis) - Axis(view.Size(), axis);
    // The reverse of NormalizedPosition: 0.25 with 200 hidden puts the content's low edge 50
    // before the view's. The value is not clamped, so one outside 0 to 1 goes past an end.
    const float wantedMin = Axis(view.min, axis) - value * hidden;
    Axis(content->anchoredPosition, axis) += wantedMin - Axis(bounds.min, axis);
    // Otherwise a running glide would carry the content away from the position just set.
    Axis(speed, axis) = 0;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { speed = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    const RectTransform* view = View();
    // If the point cannot be mapped, `dragging` stays as it was and no start is recorded.
    if (!content || !view || !view->ScreenToLocal(event.position, pointerStart)) return;
    contentStart = content->anchoredPosition;
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    Vec2 cursor;
    if (!dragging || !View()->ScreenToLocal(event.position, cursor)) return;
    // Measured from the start of the drag rather than the last event, so errors do not add up and
    // the content meets the finger again after being held at an end.
    Vec2 position = contentStart + (cursor - pointerStart);
    const Boxes boxes = Measure();
    // The boxes reflect the content's current position, so the delta is taken from there and not
    // from contentStart.
    const Vec2 offset = OffsetToBounds(position - content->anchoredPosition, boxes);
    position += offset;
    if (movementType == MovementType::ELASTIC) {
        // Past an end the content lags the finger more the further it goes.
        for (int axis = 0; axis < 2; ++axis)
            if (Axis(offset, axis) != 0)
                Axis(position, axis) -= RubberDelta(Axis(offset, axis), Axis(boxes.view.Size(), axis));
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging = false; }

void ScrollRect::OnScroll(PointerEventData& event) {
    if (!content) return;
    Vec2 delta = event.scrollDelta * scrollSensitivity;
    // A plain wheel scrolls a horizontal-only view sideways; the wheel up shows what is above.
    if (!vertical && horizontal) delta = {-delta.y, 0};
    else delta = {delta.x, -delta.y};
    Vec2 position = content->anchoredPosition + delta;
    // Only CLAMPED is held here; in ELASTIC mode the wheel may overshoot, and Glide then pulls the
    // content back.
    if (movementType == MovementType::CLAMPED) position += OffsetToBounds(position - content->anchoredPosition, Measure());
    SetContentPosition(position);
}

// Moves the content by one frame of spring or inertia. It uses `content` unchecked, so the caller
// must have tested it, as LateUpdate does.
void ScrollRect::Glide(float dt, const Boxes& boxes) {
    Vec2 position = content->anchoredPosition;
    const Vec2 offset = OffsetToBounds({}, boxes);
    for (int axis = 0; axis < 2; ++axis) {
        float& v = Axis(speed, axis);
        float& p = Axis(position, axis);
        if (movementType == MovementType::ELASTIC && Axis(offset, axis) != 0) {
            // The target is the limit itself, and v carries the spring's speed on to the next
            // frame.
            p = Damping::SmoothDamp(p, p + Axis(offset, axis), v, elasticity, std::numeric_limits<float>::infinity(), dt);
            if (std::fabs(v) < STOP_SPEED) v = 0;
        } else if (inertia) {
            // The power makes the decay independent of the frame rate: a rate of 0.1 leaves a
            // tenth of the speed after one second, in however many frames.
            v *= std::pow(decelerationRate, dt);
            if (std::fabs(v) < STOP_SPEED) v = 0;
            p += v * dt;
        } else {
            v = 0;
        }
    }
    if (movementType == MovementType::CLAMPED) position += OffsetToBounds(position - content->anchoredPosition, boxes);
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    if (!content || !View()) return;
    const float dt = Time::unscaledDeltaTime();
    Boxes boxes = Measure();
    if (!dragging && dt > 0 && (OffsetToBounds({}, boxes) != Vec2{} || speed != Vec2{})) {
        Glide(dt, boxes);
        // The content may have moved, so the report below needs fresh boxes.
        boxes = Measure();
    }
    if (dragging && inertia && dt > 0) {
        // The release speed is a smoothed average of the last frames of the drag.
        const Vec2 frameVelocity = (content->anchoredPosition - previousPosition) / dt;
        // A frame of 0.02 s has weight 0.2: from a speed of 0, a frame velocity of 500 gives 100.
        // One uneven frame therefore does not decide the release speed.
        speed = mathf::Lerp(speed, frameVelocity, dt * 10);
    }
    ReportChanges(boxes);
}

void ScrollRect::ReportChanges(const Boxes& boxes) {
    // The first call only records a baseline; the event needs an earlier report to differ from.
    const bool changed = !reported || boxes.view != previousView || boxes.content != previousContent ||
                         content->anchoredPosition != previousPosition;
    // Stored before the event, so content moved by a listener shows up as a change in the next
    // report.
    previousView = boxes.view;
    previousContent = boxes.content;
    previousPosition = content->anchoredPosition;
    if (changed && reported)
        onValueChanged.Invoke({NormalizedPosition(boxes, 0), NormalizedPosition(boxes, 1)});
    reported = true;
}

// Drops the drag and the speed, so enabling the view again does not resume an old movement.
void ScrollRect::Disabled() {
    dragging = false;
    speed = {};
}

void ScrollRect::Describe(Fields& f) {
    f.reference("content", content);
    f.reference("viewport", viewport);
    f.flag("horizontal", horizontal);
    f.flag("vertical", vertical);
    f.number("elasticity", elasticity, {0, 10});
    f.flag("inertia", inertia);
    f.number("decelerationRate", decelerationRate, {0, 1});
    f.number("scrollSensitivity", scrollSensitivity, {0, 1000});
}

}  // namespace engine
