/*
 * Works out how a pressable control looks from its flags and two lists of pointer ids. Pointer
 * events only edit the lists; the state isn't stored but derived from them on request. LateUpdate
 * then steps the graphic's tint towards that state's colour, while enabling and disabling jump
 * straight to it.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace engine {

namespace {

// Keeps ids unique, so the single erase on release or exit removes the pointer even after a
// repeated down or enter.
void AddOnce(std::vector<int>& ids, int id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

}  // namespace

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() &&
           CanvasGroup::AllowInteraction(groupsAbove.Get([this] { return CanvasGroup::GroupsOf(gameObject()); }));
}

SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::DISABLED;
    // Hover is tested before press: a finger held down but dragged off the control shows NORMAL,
    // and PRESSED again once it returns.
    if (pointers.over.empty()) return SelectionState::NORMAL;
    return pointers.pressing.empty() ? SelectionState::HIGHLIGHTED : SelectionState::PRESSED;
}

Graphic* Selectable::TargetGraphic() const {
    return targetGraphic ? targetGraphic : ownGraphic.Get([this] { return GetComponent<Graphic>(); });
}

void Selectable::OnPointerDown(PointerEventData& event) { AddOnce(pointers.pressing, event.pointerId); }
void Selectable::OnPointerUp(PointerEventData& event) { std::erase(pointers.pressing, event.pointerId); }
void Selectable::OnPointerEnter(PointerEventData& event) { AddOnce(pointers.over, event.pointerId); }
void Selectable::OnPointerExit(PointerEventData& event) { std::erase(pointers.over, event.pointerId); }

Color Selectable::StateColor(SelectionState state) const {
    Color c = state == SelectionState::PRESSED       ? colors.pressed
              : state == SelectionState::HIGHLIGHTED ? colors.highlighted
              : state == SelectionState::DISABLED    ? colors.disabled
                                                     : colors.normal;
    // Alpha is scaled too, and nothing here clamps the result to 1.
    const float m = colors.colorMultiplier;
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::ApplyTint(float maxStep) {
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    const Color target = StateColor(CurrentState());
    Color& tint = graphic->tint;
    // Channels move independently, so small differences finish first. With a step of 0.2, alpha
    // going from 1 to 0.502 takes three frames.
    tint = {mathf::MoveTowards(tint.r, target.r, maxStep), mathf::MoveTowards(tint.g, target.g, maxStep),
            mathf::MoveTowards(tint.b, target.b, maxStep), mathf::MoveTowards(tint.a, target.a, maxStep)};
}

void Selectable::OnEnable() { ApplyTint(INSTANT); }

void Selectable::LateUpdate() {
    const float fade = colors.fadeDuration;
    // A full 0 to 1 change takes `fade` seconds: a 0.02 s frame at 0.1 s gives steps of 0.2. The
    // test also avoids dividing by zero.
    ApplyTint(fade <= 0 ? INSTANT : Time::unscaledDeltaTime() / fade);
}

void Selectable::Disabled() {
    // Ids left here would show the control as held or hovered when enabled again, if no release or
    // exit arrived meanwhile.
    pointers.pressing.clear();
    pointers.over.clear();
    ApplyTint(INSTANT);
}

// The colour block is a nested object of the layout format, read there.
void Selectable::Describe(Fields& f) {
    f.flag("interactable", interactable);
    f.reference("target", targetGraphic);
}

}  // namespace engine
