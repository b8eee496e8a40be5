/*
 * Casting builds one healer through the base class's BuildUnits.
 */
#include "units/SpawnIlvane.h"

void SpawnIlvane::OnCast() {
    BuildUnits(UnitType::ILVANE, 1);
}
