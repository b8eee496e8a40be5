#pragma once
// An on/off control: a click flips it (in a group that forbids switching off, a click on the
// toggle that is on leaves it on). Its `graphic` (a check mark) shows only while it is on; a
// graphic assigned while the toggle runs is matched to isOn before the frame is drawn, or at
// once through SetGraphic.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public ComponentOf<Toggle, Selectable> {
public:
    Graphic* graphic = nullptr;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return on; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* group() const { return group_; }
    void SetGroup(ToggleGroup* group);
    // Sets the check mark and shows or hides it to match isOn.
    void SetGraphic(Graphic* checkMark);

    void OnPointerClick(PointerEventData& event) override;
    void OnEnable() override;
    // Catches a graphic set up after the toggle was added.
    void Start() override { ShowGraphic(); }
    void LateUpdate() override;
    void Describe(Fields& f) override;

protected:
    void Disabled() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void ShowGraphic();

    bool on = false;
    ToggleGroup* group_ = nullptr;
    // The graphic last matched to isOn, to notice a new one.
    Graphic* shownGraphic = nullptr;
};

}  // namespace engine
