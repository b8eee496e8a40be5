/*
 * Keeps an on/off value in step with its check mark and its group. Clicks and setters meet in Set,
 * which may refuse the change, then stores it, shows it, has the group switch the others off and
 * finally notifies. The toggle is registered with its group while enabled.
 */
#include "platform/ui/Toggle.h"

#include "platform/Fields.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::SetGroup(ToggleGroup* group) {
    // The old group is left before the new one is joined. A toggle that is off duty registers
    // later, in OnEnable.
    if (group_ && IsActiveAndEnabled()) group_->Unregister(*this);
    group_ = group;
    if (group_ && IsActiveAndEnabled()) {
        group_->Register(*this);
        if (on) group_->NotifyToggleOn(*this);
    }
}

void Toggle::SetGraphic(Graphic* checkMark) {
    graphic = checkMark;
    ShowGraphic();
}

void Toggle::Set(bool value, bool sendCallback) {
    const bool grouped = group_ && group_->IsActiveAndEnabled() && IsActiveAndEnabled();
    // The last toggle on in a group that needs one on stays on.
    if (grouped && !value && on && !group_->allowSwitchOff) {
        const auto active = group_->ActiveToggles();
        if (active.size() == 1 && active.front() == this) return;
    }
    if (on == value) return;
    // Stored before any callback runs, so handlers read the new value. Other members' off events
    // come before this toggle's on event.
    on = value;
    ShowGraphic();
    if (grouped && on) group_->NotifyToggleOn(*this, sendCallback);
    if (sendCallback) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!on);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (group_) group_->Register(*this);
    ShowGraphic();
}

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    // Compares pointers to notice a directly assigned graphic.
    if (graphic != shownGraphic) ShowGraphic();
}

void Toggle::Disabled() {
    Selectable::Disabled();
    if (group_) group_->Unregister(*this);
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->SetEnabled(on);
    // Recorded even when null, so clearing the graphic is handled just once.
    shownGraphic = graphic;
}

void Toggle::Describe(Fields& f) {
    Selectable::Describe(f);
    f.flag("isOn", on);
    f.reference("graphic", graphic);
    f.reference("group", group_);
    f.reference("shownGraphic", shownGraphic);
}

}  // namespace engine
