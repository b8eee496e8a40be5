#include "platform/ui/Selectable.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::DISABLED;
    if (pointerDown && pointerInside) return SelectionState::PRESSED;
    if (pointerInside) return SelectionState::HIGHLIGHTED;
    return SelectionState::NORMAL;
}

Graphic* Selectable::TargetGraphic() const { return targetGraphic ? targetGraphic : GetComponent<Graphic>(); }

void Selectable::OnPointerDown(PointerEventData&) { pointerDown = true; }
void Selectable::OnPointerUp(PointerEventData&) { pointerDown = false; }
void Selectable::OnPointerEnter(PointerEventData&) { pointerInside = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside = false; }

Color Selectable::StateColor(SelectionState state) const {
    Color c = state == SelectionState::PRESSED       ? colors.pressed
              : state == SelectionState::HIGHLIGHTED ? colors.highlighted
              : state == SelectionState::DISABLED    ? colors.disabled
                                                     : colors.normal;
    const float m = colors.colorMultiplier;
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

void Selectable::ApplyTint(float maxStep) {
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    const Color target = StateColor(CurrentState());
    Color& tint = graphic->tint;
    tint = {mathf::MoveTowards(tint.r, target.r, maxStep), mathf::MoveTowards(tint.g, target.g, maxStep),
            mathf::MoveTowards(tint.b, target.b, maxStep), mathf::MoveTowards(tint.a, target.a, maxStep)};
}

void Selectable::OnEnable() { ApplyTint(INSTANT); }

void Selectable::Update() {
    const float fade = colors.fadeDuration;
    ApplyTint(fade <= 0 ? INSTANT : Time::unscaledDeltaTime() / fade);
}

void Selectable::Disabled() {
    pointerDown = false;
    pointerInside = false;
    ApplyTint(INSTANT);
}

void Selectable::RemapReferences(const CloneMap& map) { targetGraphic = map.Map(targetGraphic); }

}  // namespace engine
