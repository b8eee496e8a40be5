#include "battle_ui/InventoryCard.h"

#include "battle_ui/HudAnimations.h"
#include "platform/GameObject.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "units/Spell.h"

void InventoryCard::Awake() {
    if (activated) activated->SetActive(false);
    animator = GetComponent<engine::Animator>();
}

void InventoryCard::OnEnable() {
    if (cooldownImage) cooldownImage->fillAmount = 0;
}

void InventoryCard::Update() {
    Spell* power = GetAttachedSpell();
    if (animator) animator->SetBool(HudAnimations::IS_ACTIVATED, power != nullptr);
    if (cooldownImage) cooldownImage->fillAmount = power ? power->GetCooldownRatioRemaining() : 0;
}

void InventoryCard::RemapReferences(const engine::CloneMap& map) {
    activated = map.Map(activated);
    cooldownImage = map.Map(cooldownImage);
    picture = map.Map(picture);
    count = map.Map(count);
    button = map.Map(button);
    animator = map.Map(animator);
    // A copy of a card has cast nothing.
    spell = nullptr;
    spellLife.reset();
}

bool InventoryCard::CanCast() const {
    const Spell* power = GetAttachedSpell();
    return !power || power->GetCooldownRatioRemaining() <= 0;
}

void InventoryCard::AttachSpell(Spell& power) {
    spell = &power;
    spellLife = power.Life();
    if (activated) activated->SetActive(true);
}

Spell* InventoryCard::GetAttachedSpell() const { return spellLife.expired() ? nullptr : spell; }
