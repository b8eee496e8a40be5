#pragma once
// Keyboard play of a screen: Escape presses its back button, Tab and the arrow keys move the
// focus over its controls (the focused one drawn a little larger), Enter presses the focused
// control or, with none focused, the default button. Of several screens shown at once (a
// panel over a menu) the one shown last has the keys.
#include <vector>

#include "platform/Component.h"

namespace engine {
class Button;
class Selectable;
}  // namespace engine

class MenuKeys : public engine::ComponentOf<MenuKeys> {
public:
    static constexpr float FOCUS_SCALE = 1.08f;

    engine::Button* back = nullptr;
    engine::Button* defaultButton = nullptr;

    void Describe(engine::Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The controls the focus moves over, in screen order.
    std::vector<engine::Selectable*> Controls() const;
    engine::Selectable* Focused() const { return focused; }

private:
    bool HasTheKeys() const;
    void MoveFocus(int step);
    void SetFocus(engine::Selectable* control);
    void PressFocused();

    engine::Selectable* focused = nullptr;
};
