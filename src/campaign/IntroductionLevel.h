#pragma once
// A campaign battle that opens with a few messages the player taps through while the battle
// already runs: the item bar opens with the first message and closes after the last. Each tap
// moves one message on, at most one a frame; the message of the current step is shown at
// every fixed step (showing it again changes nothing). The classes of the campaign's levels
// only name their messages and add their own rules.
#include <string>
#include <vector>

#include "battle/Level.h"

class IntroductionLevel : public engine::ComponentOf<IntroductionLevel, Level> {
public:
    // The terms of the introduction, first to last; set by the level's class.
    std::vector<std::string> welcomeTerms;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // The autopilot taps while this holds.
    bool AwaitsTap() const { return !IsIntroductionOver(); }
    bool IsIntroductionOver() const { return step >= static_cast<int>(welcomeTerms.size()); }
    int IntroductionStep() const { return step; }

protected:
    // Before the battle starts (the snow of the winter levels).
    virtual void BeforeStart() {}
    // A tap on the last message ends the introduction.
    void FinishIntroduction();
    static void SetItemBarOpen(bool open);

private:
    int step = 0;
};
