/*
 * Casting builds one Thor through the base class's BuildUnits.
 */
#include "units/SpawnThor.h"

void SpawnThor::OnCast() {
    BuildUnits(UnitType::THOR, 1);
}
