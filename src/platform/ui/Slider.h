#pragma once
// A value between `minValue` and `maxValue` set by pressing or dragging along the slider. The
// fill stretches from the start to the value and the handle sits at it; both are laid out by
// their anchors inside their parents (the fill area and the handle area), which also give the
// length the finger moves along (the slider's own rectangle when neither is set).
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LEFT_TO_RIGHT, RIGHT_TO_LEFT, BOTTOM_TO_TOP, TOP_TO_BOTTOM };

class Slider : public ComponentOf<Slider, Selectable> {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LEFT_TO_RIGHT;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    UiEvent<float> onValueChanged;

    float value() const { return current; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    bool HandlesDrag() const override { return true; }
    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

    void OnEnable() override;
    void Describe(Fields& f) override;

private:
    void Set(float value, bool sendCallback);
    float Clamped(float value) const;
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& event);
    const RectTransform* Track() const;
    bool IsVertical() const;
    bool IsReversed() const;

    float current = 0;
};

}  // namespace engine
