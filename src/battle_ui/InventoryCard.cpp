/*
 * Ties an item card to the spell it last cast and mirrors that spell's remaining cool-down on the
 * card. Each update asks for the spell afresh, so the card falls back to its idle look by itself
 * once the spell is gone.
 */
#include "battle_ui/InventoryCard.h"

#include "battle_ui/HudAnimations.h"
#include "platform/Fields.h"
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

void InventoryCard::Describe(engine::Fields& f) {
    f.reference("activated", activated);
    f.reference("cooldownImage", cooldownImage);
    f.reference("picture", picture);
    f.reference("count", count);
    f.reference("button", button);
    f.reference("animator", animator);
}

bool InventoryCard::CanCast() const {
    // A card without a living spell may cast; otherwise the remaining ratio must have reached 0.
    const Spell* power = GetAttachedSpell();
    return !power || power->GetCooldownRatioRemaining() <= 0;
}

void InventoryCard::AttachSpell(Spell& power) {
    // The raw pointer and the life token must be set together, since the token alone tells whether
    // the pointer may still be used.
    cast.spell = &power;
    cast.life = power.Life();
    if (activated) activated->SetActive(true);
}

Spell* InventoryCard::GetAttachedSpell() const { return cast.life.expired() ? nullptr : cast.spell; }
