/*
 * Casting changes no unit; it plays a sound at each berserker and general, and the factors are
 * there to be read through ActiveFor.
 */
#include "units/VorlashRage.h"

#include "battle/Team.h"
#include "battle/Unit.h"
#include "platform/Fields.h"

const VorlashRage* VorlashRage::ActiveFor(const Team* team) {
    return team ? dynamic_cast<const VorlashRage*>(team->GetSpell(ShopData::Item::VORLASH_RAGE)) : nullptr;
}

void VorlashRage::Describe(engine::Fields& f) {
    Spell::Describe(f);
    f.number("vorlashDamageIncrease", vorlashDamageIncrease, {0, 10});
    f.number("vorlashAttackSpeedIncrease", vorlashAttackSpeedIncrease, {0.1f, 10});
}

void VorlashRage::OnCast() {
    for (const Unit* unit : team->units) {
        // MayCast counts berserkers alone, so generals join in here but do not make the power
        // castable.
        if (unit->type != UnitType::BERSERKER && unit->type != UnitType::VORLASH_GENERAL) continue;
        SoundManager::PlayRandomSound("Rage", unit->transform().position(), 0.7f, true, 10, SoundManager::MIXER_GROUP::DEFAULT);
    }
}
