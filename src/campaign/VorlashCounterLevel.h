#pragma once
// A timed battle for level data, without an introduction: the enemy holds back until hit or
// until the sun, sinking across the sky over the level's time, has set; then it attacks for
// good. Won by beating the enemy's whole army once every spawn group has come.
#include "battle/Level.h"
#include "campaign/SunsetClock.h"
#include "platform/Math.h"

class VorlashCounterLevel : public engine::ComponentOf<VorlashCounterLevel, Level> {
public:
    static constexpr const char* SUN_RESOURCE = "LevelBackgrounds/Sun";

    SunsetClock clock;
    engine::Vec3 originalSunPosition;

    void Describe(engine::Fields& f) override;
    void Start() override;
    void Update() override;
    void UpdateWinCondition() override;
    void LoadBackground() override;
    void DestroyBackground() override;
    engine::GameObject* Sun() const { return sun; }

private:
    void LowerTheSun();

    engine::GameObject* sun = nullptr;
};
