/*
 * Keeps at most one member on whenever a toggle reports being switched on. Toggles register
 * themselves, and the list's order decides which one wins at Start.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/Fields.h"
#include "platform/ui/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle& toggle) {
    // Both SetGroup and OnEnable may register the same toggle.
    if (std::find(toggles.begin(), toggles.end(), &toggle) == toggles.end()) toggles.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles, &toggle); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // A copy: turning a toggle off may run actions that change the group.
    const std::vector<Toggle*> members = toggles;
    for (Toggle* other : members)
        if (other != &toggle && other->isOn()) {
            // Written directly instead of through Set, which would refuse to switch off a lone
            // active toggle. The mark is updated before the event runs.
            other->on = false;
            other->ShowGraphic();
            if (sendCallback) other->onValueChanged.Invoke(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles.begin(), toggles.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> active;
    for (Toggle* t : toggles)
        if (t->isOn()) active.push_back(t);
    return active;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff;
    // Lifted for the loop, since Set would otherwise keep the last active toggle on; the old
    // setting is restored afterwards.
    allowSwitchOff = true;
    const std::vector<Toggle*> members = toggles;
    for (Toggle* t : members) t->Set(false, sendCallback);
    allowSwitchOff = allowed;
}

void ToggleGroup::Start() {
    if (allowSwitchOff || toggles.empty()) return;
    const std::vector<Toggle*> active = ActiveToggles();
    // With none on, the first registered toggle is switched on; with several, the earliest
    // registered stays on.
    if (active.empty()) toggles.front()->SetIsOn(true);
    else NotifyToggleOn(*active.front());
}

void ToggleGroup::OnDestroy() {
    // Clears the registered toggles' back pointers, so they don't call a destroyed group when
    // disabled later.
    for (Toggle* t : toggles) t->group_ = nullptr;
    toggles.clear();
}

void ToggleGroup::Describe(Fields& f) { f.flag("allowSwitchOff", allowSwitchOff); }

}  // namespace engine
