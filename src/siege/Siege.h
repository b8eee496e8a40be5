#pragma once
// The level of the waves mode: a battle that cannot be won. Enemy units come in timed waves
// from the wave configuration (Waves) until the player's statue falls; then the battle is
// scored, a new best is kept and reported to the leaderboard, the survived waves and the kills are paid in gems and the wave
// panel shows the breakdown. The wait of a wave counts from the sending of the one before.
// Only enemy deaths count as kills: losing one's own units must not raise the score.
#include "battle/Level.h"

class Siege : public engine::ComponentOf<Siege, Level> {
public:
    static constexpr float INITIAL_TIMER_SECONDS = 10;
    // The spread of a wave's arrivals: each unit comes after 0 to this many seconds.
    static constexpr float ARRIVAL_SPREAD_SECONDS = 2;
    // Starting units stand on whole-number offsets from the statue in these ranges.
    static constexpr int START_OFFSET_MIN = -2;
    static constexpr int START_OFFSET_MAX = 3;

    struct Score {
        int waves = 0;
        int killed = 0;
        int gold = 0;
        int PointsForWaves() const;
        int PointsForKills() const;
        int PointsForGold() const;
        int Total() const;
    };

    static Siege* instance;

    float waveDelaySeconds = INITIAL_TIMER_SECONDS;
    float timeTillWaveSeconds = INITIAL_TIMER_SECONDS;
    int killed = 0;

    static Siege* GetInstance() { return instance; }

    GAME_TYPE GetGameType() const override { return GAME_TYPE::SIEGE; }
    void UpdateWinCondition() override;
    // The camera stays where the player left it.
    void EndOfGameCheeringAndStatueFall() override {}
    void SetTimeTillWavePlusseconds(float seconds) override;

    void IncrementKilled(const Unit& unit);
    float GetTimeTillWave() const { return timeTillWaveSeconds; }
    // 0 right after a wave was sent, 1 when the next is due; below 0 after a postponement.
    float GetTimerProgress() const;
    std::string GetIcon() const;
    int GetWaveNumber() const;
    // The score the battle has when it ends now.
    Score CurrentScore() const;
    bool HasBeenScored() const { return scored; }
    void SpawnWaveUnits();
    void SpawnUnit(UnitType type);
    void ApplyStartingConditions();
    void ActivateHud();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateWaveTimer();
    void ScoreTheBattle();
    static void ReportBest(int score);
    engine::Routine SpawnLater(UnitType type, float seconds);

    int killedListener = 0;
    bool scored = false;
};
