/*
 * Collects the object's children in order and shows the one at a given index.
 */
#include "units/SpearUpgradePicker.h"

#include "platform/Fields.h"

void SpearUpgradePicker::ReadContent() {
    spears.clear();
    for (const auto& child : gameObject().Children()) spears.push_back(child.get());
}

void SpearUpgradePicker::SetSpear(int upgradeLevel) {
    // Children count from 0; a level outside the list hides them all.
    for (size_t i = 0; i < spears.size(); ++i) spears[i]->SetActive(static_cast<int>(i) == upgradeLevel);
}

void SpearUpgradePicker::Describe(engine::Fields& f) { f.references("spears", spears); }
