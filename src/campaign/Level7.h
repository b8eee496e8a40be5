#pragma once
// Campaign level 7: a timed battle. The enemy waits behind its wall until it is hit or the sun
// has set, then attacks for good; the level is won by beating its whole army once every
// spawn group has come, whatever becomes of its statue.
#include "campaign/IntroductionLevel.h"
#include "campaign/SunsetClock.h"

class TimerView;

class Level7 : public engine::ComponentOf<Level7, IntroductionLevel> {
public:
    SunsetClock clock;

    Level7();

    void Describe(engine::Fields& f) override;
    void Start() override;
    void Update() override;
    void UpdateWinCondition() override;

private:
    // The HUD's timer shows the seconds left, while there are any.
    void ShowRemainingTime();
    static TimerView* Timer();
};
