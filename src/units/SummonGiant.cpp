/*
 * Casting builds one leader giant through the base class's BuildUnits.
 */
#include "units/SummonGiant.h"

void SummonGiant::OnCast() {
    BuildUnits(UnitType::GIANT_LEADER, 1);
}
