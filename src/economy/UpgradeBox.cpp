/*
 * Swaps an upgrade button between its price and its full look by switching two lists of objects,
 * which SetUpgraded and ShowPrice set in opposite ways.
 */
#include "economy/UpgradeBox.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Animator.h"

void UpgradeBox::Describe(engine::Fields& f) {
    f.references("disableOnceUpgraded", disableOnceUpgraded);
    f.references("enableOnceUpgraded", enableOnceUpgraded);
}

void UpgradeBox::SetUpgraded(bool skipAnimation) {
    for (engine::GameObject* object : disableOnceUpgraded) object->SetActive(false);
    for (engine::GameObject* object : enableOnceUpgraded) {
        object->SetActive(true);
        // The object is already on by now; skipping leaves out the trigger alone.
        if (skipAnimation) continue;
        if (auto* animator = object->GetComponent<engine::Animator>()) animator->SetTrigger(FULLY_UPGRADED_TRIGGER);
    }
}

void UpgradeBox::ShowPrice() {
    for (engine::GameObject* object : enableOnceUpgraded) object->SetActive(false);
    for (engine::GameObject* object : disableOnceUpgraded) object->SetActive(true);
}
