/*
 * Turns pointer positions into a value within a range and shows that value through anchors. A
 * press or drag is converted to a fraction of the track, then to a value, and passes through Set,
 * which clamps, stores, lays out and notifies in that order. OnEnable clamps and lays out again
 * without notifying.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/Fields.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::Clamped(float value) const {
    // Ordering the bounds first keeps the clamp valid when minValue is above maxValue.
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    const float clamped = mathf::Clamp(value, low, high);
    return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::Set(float value, bool sendCallback) {
    const float next = Clamped(value);
    // An unchanged value neither lays out nor notifies, so a handler that sets the same value
    // again doesn't loop.
    if (next == current) return;
    current = next;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(current);
}

float Slider::normalizedValue() const { return mathf::InverseLerp(minValue, maxValue, current); }

// The fraction is limited to 0..1 first: with a range of 10 to 20, 0.25 gives 12.5 and 1.5 gives
// 20.
void Slider::SetNormalizedValue(float fraction) { SetValue(mathf::LerpUnclamped(minValue, maxValue, mathf::Clamp01(fraction))); }

bool Slider::IsVertical() const {
    return direction == SliderDirection::BOTTOM_TO_TOP || direction == SliderDirection::TOP_TO_BOTTOM;
}

bool Slider::IsReversed() const {
    return direction == SliderDirection::RIGHT_TO_LEFT || direction == SliderDirection::TOP_TO_BOTTOM;
}

// Runs only from Set and OnEnable, so a rectangle or direction assigned directly shows at the next
// value change or enable. Only the slider's own axis is written.
void Slider::UpdateVisuals() {
    const float fraction = normalizedValue();
    const int axis = IsVertical() ? 1 : 0;
    auto setAxis = [axis](Vec2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
    if (fillRect) {
        // At fraction 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
        setAxis(fillRect->anchorMin, IsReversed() ? 1 - fraction : 0);
        setAxis(fillRect->anchorMax, IsReversed() ? 1 : fraction);
    }
    if (handleRect) {
        const float at = IsReversed() ? 1 - fraction : fraction;
        // Equal anchors pin the handle to one point of its parent instead of stretching it.
        setAxis(handleRect->anchorMin, at);
        setAxis(handleRect->anchorMax, at);
    }
}

const RectTransform* Slider::Track() const {
    if (handleRect && handleRect->ParentRect()) return handleRect->ParentRect();
    if (fillRect && fillRect->ParentRect()) return fillRect->ParentRect();
    return GetComponent<RectTransform>();
}

void Slider::FollowPointer(const PointerEventData& event) {
    const RectTransform* track = Track();
    Vec2 local;
    // Without a track or a usable local point the value stays as it was.
    if (!track || !track->ScreenToLocal(event.position, local)) return;
    const Rect r = track->rect();
    const float length = IsVertical() ? r.height : r.width;
    if (length <= 0) return;
    // With r.x = -100 and a width of 200, local x = -50 gives 0.25, which a reversed slider reads
    // as 0.75.
    const float along = IsVertical() ? (local.y - r.y) / length : (local.x - r.x) / length;
    const float fraction = mathf::Clamp01(along);
    SetNormalizedValue(IsReversed() ? 1 - fraction : fraction);
}

void Slider::OnPointerDown(PointerEventData& event) {
    // The base records the pointer even when the control is not interactable; only the value
    // change is guarded.
    Selectable::OnPointerDown(event);
    if (IsInteractable()) FollowPointer(event);
}

void Slider::OnInitializePotentialDrag(PointerEventData& event) { event.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& event) {
    if (IsInteractable()) FollowPointer(event);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The public bounds may have been written directly since the value was last set.
    current = Clamped(current);
    UpdateVisuals();
}

// That max lies above min is a rule across fields, checked by the layout reader.
void Slider::Describe(Fields& f) {
    Selectable::Describe(f);
    f.number("min", minValue, {-1e6f, 1e6f});
    f.number("max", maxValue, {-1e6f, 1e6f});
    f.flag("wholeNumbers", wholeNumbers);
    f.reference("fill", fillRect);
    f.reference("handle", handleRect);
}

}  // namespace engine
