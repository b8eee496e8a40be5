/*
 * Keeps a shared list of enabled screens and lets only the last one react to keys. Update turns a
 * key into a focus move or a press, and both collect the controls afresh, so the remembered focus
 * is checked against the current ones before it is used.
 */
#include "app/core/MenuKeys.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace {
// The shown screens with keys, oldest first.
std::vector<MenuKeys*>& Shown() {
    static std::vector<MenuKeys*> shown;
    return shown;
}

engine::Input& Keys() { return engine::Engine::Current().input(); }
}  // namespace

void MenuKeys::Describe(engine::Fields& f) {
    f.reference("back", back);
    f.reference("defaultButton", defaultButton);
}

void MenuKeys::OnEnable() { Shown().push_back(this); }

void MenuKeys::OnDisable() {
    // Removed by value, since a screen can be hidden while another lies above it; the one left at
    // the end has the keys.
    std::erase(Shown(), this);
    SetFocus(nullptr);
}

bool MenuKeys::HasTheKeys() const { return !Shown().empty() && Shown().back() == this; }

std::vector<engine::Selectable*> MenuKeys::Controls() const {
    std::vector<engine::Selectable*> controls;
    for (engine::Selectable* control : gameObject().GetComponentsInChildren<engine::Selectable>())
        if (control->IsInteractable()) controls.push_back(control);
    return controls;
}

void MenuKeys::Update() {
    if (!HasTheKeys()) return;
    const engine::Input& input = Keys();
    if (input.GetKeyDown(engine::Key::ESCAPE)) {
        if (back) back->Press();
        // Leaving here keeps other keys of the same frame from acting after Escape.
        return;
    }
    const bool shift = input.GetKey(engine::Key::LEFT_SHIFT) || input.GetKey(engine::Key::RIGHT_SHIFT);
    if (input.GetKeyDown(engine::Key::TAB)) MoveFocus(shift ? -1 : 1);
    if (input.GetKeyDown(engine::Key::DOWN_ARROW) || input.GetKeyDown(engine::Key::RIGHT_ARROW)) MoveFocus(1);
    if (input.GetKeyDown(engine::Key::UP_ARROW) || input.GetKeyDown(engine::Key::LEFT_ARROW)) MoveFocus(-1);
    if (input.GetKeyDown(engine::Key::RETURN)) PressFocused();
}

void MenuKeys::MoveFocus(int step) {
    const std::vector<engine::Selectable*> controls = Controls();
    if (controls.empty()) return;
    const auto at = std::find(controls.begin(), controls.end(), focused);
    const int count = static_cast<int>(controls.size());
    // Without a valid focus, a forward step begins at the first control and a backward one at the
    // last. Otherwise count is added before the remainder to avoid a negative index: with 4
    // controls, stepping back from 0 gives (0 - 1 + 4) % 4 = 3.
    const int index = at == controls.end() ? (step > 0 ? 0 : count - 1)
                                           : (static_cast<int>(at - controls.begin()) + step + count) % count;
    SetFocus(controls[index]);
}

void MenuKeys::SetFocus(engine::Selectable* control) {
    if (focused && focused != control) focused->transform().localScale = {1, 1, 1};
    focused = control;
    if (focused) focused->transform().localScale = {FOCUS_SCALE, FOCUS_SCALE, 1};
}

void MenuKeys::PressFocused() {
    const std::vector<engine::Selectable*> controls = Controls();
    // A focused control that is no longer interactable is missing from the list, so the default
    // button is used. If that is null, both casts below give null and nothing happens.
    engine::Selectable* target = std::find(controls.begin(), controls.end(), focused) != controls.end()
                                     ? focused
                                     : static_cast<engine::Selectable*>(defaultButton);
    if (auto* button = dynamic_cast<engine::Button*>(target)) button->Press();
    else if (auto* toggle = dynamic_cast<engine::Toggle*>(target)) toggle->SetIsOn(!toggle->isOn());
}
