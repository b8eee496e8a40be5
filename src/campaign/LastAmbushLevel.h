#pragma once
// Campaign level 10: survive until the sun has set. The enemy attacks without pause; the level
// is won at the first moment after the time is up at which no enemy soldier stands.
#include "campaign/IntroductionLevel.h"
#include "campaign/SunsetClock.h"

class LastAmbushLevel : public engine::ComponentOf<LastAmbushLevel, IntroductionLevel> {
public:
    SunsetClock clock;

    LastAmbushLevel();

    void Describe(engine::Fields& f) override;
    void Update() override;
    void UpdateWinCondition() override;
};
