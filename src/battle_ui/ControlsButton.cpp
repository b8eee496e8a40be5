/*
 * Merges finger and key into one held state, using the animator as the single source of truth. The
 * pointer callbacks and the owner of keyHeld only set flags, Update passes them to the animator as
 * one parameter, and IsPressed reads back the resulting state, so a press counts only once the
 * animator has switched over.
 */
#include "battle_ui/ControlsButton.h"

#include "platform/Fields.h"
#include "platform/ui/Animator.h"
#include "platform/ui/AnimatorController.h"

namespace {

engine::AnimationKey Key(float time, float value, engine::Ease ease = engine::Ease::LINEAR) {
    return {time, {value, value, 0, 0}, ease};
}

engine::AnimatorState State(const char* name, float scale, float glow) {
    engine::AnimatorState state;
    state.name = name;
    // Each state starts from the other's look: Pressed shrinks from 1 to 0.88, Normal grows from
    // 0.88 to 1, and the glow likewise runs from 1 - glow to glow.
    const float from = scale < 1 ? 1 : ControlsButton::PRESSED_SCALE;
    state.tracks.push_back({"", engine::AnimatedProperty::SCALE, {Key(0, from), Key(0.08f, scale, engine::Ease::OUT_QUAD)}});
    state.tracks.push_back({ControlsButton::GLOW, engine::AnimatedProperty::ALPHA, {Key(0, 1 - glow), Key(0.08f, glow)}});
    state.duration = 0.08f;
    return state;
}

engine::AnimatorController MakeController() {
    engine::AnimatorController controller;
    controller.parameters.emplace(ControlsButton::PRESSED_PARAMETER, engine::ParameterKind::BOOL);
    controller.states.push_back(State("Normal", 1, 0));
    controller.states.push_back(State(ControlsButton::PRESSED_STATE, ControlsButton::PRESSED_SCALE, 1));
    controller.defaultState = "Normal";
    controller.transitions.push_back({"Normal", ControlsButton::PRESSED_STATE, {{ControlsButton::PRESSED_PARAMETER, true}}, {}, {}});
    controller.transitions.push_back({ControlsButton::PRESSED_STATE, "Normal", {{ControlsButton::PRESSED_PARAMETER, false}}, {}, {}});
    return controller;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> ControlsButton::Controller() {
    // Built once and shared by all buttons; it is const, and each animator keeps its own state.
    static const auto controller = std::make_shared<const engine::AnimatorController>(MakeController());
    return controller;
}

bool ControlsButton::IsPressed() const { return animator && animator->IsInState(PRESSED_STATE); }

void ControlsButton::OnPointerDown(engine::PointerEventData&) { pointerHeld = true; }

void ControlsButton::OnPointerUp(engine::PointerEventData&) { pointerHeld = false; }

void ControlsButton::Update() {
    if (animator) animator->SetBool(PRESSED_PARAMETER, pointerHeld || keyHeld);
}

// A button hidden while held may never see the release, so both flags are dropped to keep it from
// coming back pressed.
void ControlsButton::Disabled() {
    pointerHeld = false;
    keyHeld = false;
}

void ControlsButton::Describe(engine::Fields& f) { f.reference("animator", animator); }
