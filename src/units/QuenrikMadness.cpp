/*
 * Looks up a team's running power and, on cast, plays a sound at the camera and grants each spear
 * unit one throw through its controller.
 */
#include "units/QuenrikMadness.h"

#include "battle/Team.h"
#include "battle/Unit.h"
#include "platform/Fields.h"
#include "units/ValkyrieAi.h"

const QuenrikMadness* QuenrikMadness::ActiveFor(const Team* team) {
    // The cast yields null for an absent power too, so one null test serves every caller.
    return team ? dynamic_cast<const QuenrikMadness*>(team->GetSpell(ShopData::Item::QUENRIK_MADNESS)) : nullptr;
}

void QuenrikMadness::Describe(engine::Fields& f) {
    Spell::Describe(f);
    f.number("quenrikDamageIncrease", quenrikDamageIncrease, {0, 10});
    f.number("quenrikAttackSpeedIncrease", quenrikAttackSpeedIncrease, {0.1f, 10});
}

void QuenrikMadness::OnCast() {
    PlayAtCamera("QuenrikMadness", 1, true, 1, SoundManager::MIXER_GROUP::UI);
    // The grant goes to the units present now; one that joins later gets no throw from this cast.
    for (const Unit* unit : team->units) {
        if (unit->type != UnitType::VALKYRIE) continue;
        SoundManager::PlayRandomSound("Rage", unit->transform().position(), 0.5f, true, 10, SoundManager::MIXER_GROUP::DEFAULT);
        if (auto* ai = dynamic_cast<ValkyrieAi*>(unit->ai.get())) ai->EnableASingleSpearThrow();
    }
}
