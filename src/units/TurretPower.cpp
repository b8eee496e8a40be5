/*
 * Heals the team's statue once on cast and shows its turret figure until the power ends, and tells
 * a computer player when that is worthwhile.
 */
#include "units/TurretPower.h"

#include <algorithm>

#include "battle/AssetCache.h"
#include "battle/Statue.h"
#include "battle/Team.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"

void TurretPower::Describe(engine::Fields& f) {
    Spell::Describe(f);
    f.number("healthIncrease", healthIncrease, {0, 1000000});
}

bool TurretPower::AiShouldCast(const Team& caster) const {
    const Statue* statue = caster.statue;
    if (!statue || statue->IsDead()) return false;
    const float missing = statue->maxHealth - statue->health;
    // With a mend of 2000, a statue of 10000 qualifies at 8000 or less. The second test matters
    // for a full health below 4000: one of 3000 qualifies under 1500, though less than a whole
    // mend is missing.
    return missing >= healthIncrease || statue->health < statue->maxHealth / 2;
}

void TurretPower::OnCast() {
    PlayAtCamera("StatueTurret", 1, false, 1, SoundManager::MIXER_GROUP::UI);
    Statue* statue = team->statue;
    if (!statue || statue->IsDead()) return;
    statue->health = std::min(statue->maxHealth, statue->health + healthIncrease);
    statue->ShowTowerPower(true);
    ShowHealing();
}

void TurretPower::ShowHealing() const {
    engine::GameObject* healing = AssetCache::GetEffect("Healing");
    if (!healing) return;
    healing->transform().localScale = {HEALING_SCALE, HEALING_SCALE, HEALING_SCALE};
    // OnCast has already made sure that the statue exists.
    const engine::Vec3 at = team->statue->transform().position();
    healing->transform().SetPosition({at.x, at.y, at.z});
}

void TurretPower::OnEnd() {
    if (team->statue) team->statue->ShowTowerPower(false);
}
