#pragma once
// Hides its object `secondsToWait` seconds of game time after StartTimer.
#include "platform/Component.h"

class SetInActiveAfterTimeOnDemand : public engine::ComponentOf<SetInActiveAfterTimeOnDemand> {
public:
    float secondsToWait = 1;

    void Describe(engine::Fields& f) override;
    void StartTimer();
};
