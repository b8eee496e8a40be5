#pragma once
// Campaign level 1, a guided battle: six welcome messages tapped through, then one lesson at a
// time (build a miner, take it, mine, let it go, build two swordsmen, attack, look at the
// enemy statue, destroy it, build up again, fall back to defend). Each step shows its message,
// points the tutorial arrow at the control to use, unlocks only what it needs and waits for
// the game to move on. Steps run every fixed step; taps are read every frame. A player who has
// finished the lesson once ("hasSeenTheTutorial") may skip it.
#include "battle/Level.h"

class Unit;

class Tutorial : public engine::ComponentOf<Tutorial, Level> {
public:
    using State = void (Tutorial::*)();

    static constexpr const char* SEEN_KEY = "hasSeenTheTutorial";
    static constexpr int WELCOME_STEPS = 6;

    State state = &Tutorial::WelcomeStart;
    Unit* minerSelected = nullptr;
    float stateChangeTime = 0;
    int originalAmountMinedPerHit = 0;

    void Describe(engine::Fields& f) override;
    void Start() override;
    void LoadAi() override;
    void Update() override;
    void FixedUpdate() override;
    void SkipTutorial();

    bool AwaitsTap() const { return welcomeStep < WELCOME_STEPS; }

    // The steps, in order.
    void WelcomeStart();
    void WelcomeMid1();
    void WelcomeMid2();
    void WelcomeMid3();
    void WelcomeMid4();
    void WelcomeEnd();
    void BuildMiner();
    void SelectMiner();
    void MineGold();
    void DeselectMiner();
    void BuildTwoVorlash();
    void Attack();
    void SwipeToMoveScreenAndLookAtEnemyCastle();
    void KillTheStatue();
    void WaitToShowTipForBuildingUnits();
    void HideBolsterArmyMessage();
    void TipDefend();
    void HideDefend();
    void PrepareToFinish();
    void Finish() {}

private:
    void Begin();
    void GoTo(State next);
    float InState() const;

    int welcomeStep = 0;
};
