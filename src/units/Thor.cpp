#include "units/Thor.h"

void Thor::ReadContent(const engine::ContentReader& reader) {
    Berserker::ReadContent(reader);
    vorlashSpeedPercentagePerLevel = reader.Float("vorlashSpeedPercentagePerLevel", vorlashSpeedPercentagePerLevel);
}

void Thor::ScaleForUpgrades(int speedLevel, int swordLevel) {
    Berserker::ScaleForUpgrades(speedLevel, swordLevel);
    runningDrag = originalRunningDrag * (1 - vorlashSpeedPercentagePerLevel * static_cast<float>(speedLevel));
}
