#include "battle/HealthBar.h"

#include "battle/Unit.h"

std::unique_ptr<engine::GameObject> HealthBar::CreateTemplate() {
    auto object = engine::GameObject::CreateTemplate("HealthBarCanvas");
    object->AddComponent<HealthBar>();
    return object;
}

void HealthBar::SetBarAmount(float r, float l) { fillAmount += engine::mathf::Clamp01(l) * (r - fillAmount); }

void HealthBar::UpdateStatus(const Unit& unit) {
    if (unit.IsSlowed()) status = Status::SLOW;
    else if (unit.IsBurnt()) status = Status::BURN;
    else if (unit.IsPoisoned()) status = Status::POISON;
    else status = Status::NONE;
}
