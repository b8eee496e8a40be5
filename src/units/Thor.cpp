#include "units/Thor.h"

#include "platform/Fields.h"

void Thor::Describe(engine::Fields& f) {
    Berserker::Describe(f);
    // Four speed levels at most take all of the running drag away.
    f.number("vorlashSpeedPercentagePerLevel", vorlashSpeedPercentagePerLevel, {0, 0.25f});
}

void Thor::ScaleForUpgrades(int speedLevel, int swordLevel) {
    Berserker::ScaleForUpgrades(speedLevel, swordLevel);
    runningDrag = unitDesign.runningDrag * (1 - vorlashSpeedPercentagePerLevel * static_cast<float>(speedLevel));
}
