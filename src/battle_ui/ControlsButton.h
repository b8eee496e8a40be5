#pragma once
// One action button of a control panel. It counts as held while its animator is in the
// "Pressed" state, which it enters while a finger holds the button or, on a machine without a
// touch screen, while the button's key is held; it shrinks and lights up there.
#include <memory>

#include "platform/ui/PointerHandler.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

class ControlsButton : public engine::ComponentOf<ControlsButton, engine::PointerHandler> {
public:
    static constexpr const char* PRESSED_STATE = "Pressed";
    static constexpr const char* PRESSED_PARAMETER = "IsPressed";
    static constexpr const char* GLOW = "Glow";
    static constexpr float PRESSED_SCALE = 0.88f;

    // The animator on the button's own object.
    engine::Animator* animator = nullptr;
    bool keyHeld = false;

    // Normal and Pressed; the Pressed state scales the button down and shows its "Glow" child.
    static std::shared_ptr<const engine::AnimatorController> Controller();

    bool IsPressed() const;
    bool IsHeldByPointer() const { return pointerHeld; }

    bool HandlesPress() const override { return true; }
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void Update() override;
    void Describe(engine::Fields& f) override;

protected:
    void Disabled() override;

private:
    bool pointerHeld = false;
};
