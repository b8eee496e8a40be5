/*
 * Runs a wave battle from its starting conditions to its score. Start resets the Waves state and
 * sets up the player's side; Update then counts down, sends the current wave and advances Waves.
 * Kills arrive through the Unit::OnKilled event, and the wave number and gold are read when a
 * score is needed. UpdateWinCondition ends the battle when the statue is dead, after which the
 * score is recorded, shown and rewarded once.
 */
#include "siege/Siege.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "battle/Game.h"
#include "battle/Statue.h"
#include "battle/Team.h"
#include "battle/Unit.h"
#include "battle_ui/Hud.h"
#include "economy/core/ShopData.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "services/RemoteTuningVariables.h"
#include "services/Services.h"
#include "platform/Time.h"
#include "siege/SiegeHud.h"
#include "siege/SiegeModeReward.h"
#include "siege/SiegeRecord.h"
#include "siege/Waves.h"

Siege* Siege::instance = nullptr;

namespace {

constexpr double POINTS_PER_KILL = 0.7;
constexpr int POINTS_PER_WAVE = 10;
constexpr double POINTS_PER_GOLD = 0.0025;

// Takes 64 bits so that large products and sums are limited here instead of overflowing an int
// first.
int Points(int64_t points) {
    return static_cast<int>(std::clamp<int64_t>(points, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

int Siege::Score::PointsForWaves() const { return Points(int64_t{waves} * POINTS_PER_WAVE); }
int Siege::Score::PointsForKills() const { return Points(static_cast<int64_t>(std::trunc(killed * POINTS_PER_KILL))); }
int Siege::Score::PointsForGold() const { return Points(static_cast<int64_t>(std::trunc(gold * POINTS_PER_GOLD))); }
// Each part drops its own fraction before the sum: 3 waves, 5 kills and 1000 gold give 30 + 3 + 2
// = 35, although 3.5 and 2.5 would add up to 6.
int Siege::Score::Total() const {
    return Points(int64_t{PointsForKills()} + PointsForWaves() + PointsForGold());
}

void Siege::Awake() {
    instance = this;
    // Gives GetTimerProgress a divisor other than zero until Start reads the real delay.
    waveDelaySeconds = timeTillWaveSeconds = INITIAL_TIMER_SECONDS;
}

void Siege::OnDestroy() {
    // Another level may have taken over the pointer by now, and it must not be cleared for that
    // one.
    if (instance == this) instance = nullptr;
    Level::OnDestroy();
}

void Siege::OnEnable() {
    // The handler captures this object, so OnDisable has to remove it before the level goes away.
    killedListener = Unit::OnKilled.add([this](Unit& unit) { IncrementKilled(unit); });
}

void Siege::OnDisable() {
    Unit::OnKilled.remove(killedListener);
    killedListener = 0;
}

void Siege::IncrementKilled(const Unit& unit) {
    const Game* game = Game::instance;
    if (game && unit.team == game->enemyTeam) ++killed;
}

// The battle starts at once: there is no start-of-level scroll before a wave battle.
void Siege::Start() {
    // Must come first: the delay and the starting conditions below are read from Waves.
    Waves::Reset();
    Game::instance->StartGame();
    engine::Time::SetTimeScale(1);
    waveDelaySeconds = timeTillWaveSeconds = static_cast<float>(Waves::GetCurrentWaveDelayInSeconds());
    ActivateHud();
    ApplyStartingConditions();
}

void Siege::ActivateHud() {
    if (Hud::instance && Hud::instance->siegeHud) Hud::instance->siegeHud->SetActive(true);
}

void Siege::ApplyStartingConditions() {
    Game& game = *Game::instance;
    game.friendlyTeam->gold = Waves::GetStartingGold();
    Statue* statue = game.friendlyStatue;
    if (statue) {
        statue->maxHealth = static_cast<float>(Waves::GetStatueMaxHealth());
        statue->health = static_cast<float>(Waves::GetStartingStatueHealth());
    }
    // Without a statue the starting units gather around the origin.
    const engine::Vec3 around = statue ? statue->transform().position() : engine::Vec3{};
    for (const WaveUnit& entry : Waves::GetStartingUnits()) {
        for (int i = 0; i < entry.count; ++i) {
            Unit* unit = game.friendlyTeam->BuildUnit(entry.type, true);
            // A unit that could not be built is skipped, and the remaining ones are still tried.
            if (!unit) continue;
            const int right = engine::Random::Range(START_OFFSET_MIN, START_OFFSET_MAX + 1);
            const int up = engine::Random::Range(START_OFFSET_MIN, START_OFFSET_MAX + 1);
            unit->transform().SetPosition(around + engine::Vec3{static_cast<float>(right), static_cast<float>(up), 0});
        }
    }
}

void Siege::Update() {
    UpdateWaveTimer();
    Level::Update();
}

void Siege::UpdateWaveTimer() {
    timeTillWaveSeconds -= engine::Time::deltaTime();
    if (timeTillWaveSeconds > 0) return;
    // The wave is sent before Waves::Next, which changes what the current wave is; the delay read
    // afterwards belongs to the following one. Time overshot in this frame is dropped, so at most
    // one wave is sent a frame.
    SpawnWaveUnits();
    Waves::Next();
    waveDelaySeconds = timeTillWaveSeconds = static_cast<float>(Waves::GetCurrentWaveDelayInSeconds());
}

// Only the remaining time moves, not waveDelaySeconds. With a delay of 10 and 7 left, adding 5
// leaves 12 and a progress of -0.2.
void Siege::SetTimeTillWavePlusseconds(float seconds) { timeTillWaveSeconds += seconds; }

float Siege::GetTimerProgress() const { return 1 - timeTillWaveSeconds / waveDelaySeconds; }

std::string Siege::GetIcon() const { return Waves::GetWaveIcon(); }

int Siege::GetWaveNumber() const { return Waves::GetWaveNumber(); }

void Siege::SpawnWaveUnits() {
    for (const WaveUnit& entry : Waves::GetCurrentWaveEnemies())
        for (int i = 0; i < entry.count; ++i) StartRoutine(SpawnLater(entry.type, ARRIVAL_SPREAD_SECONDS * engine::Random::Value()));
}

// The type is held by value because the routine outlives the loop that started it, and Waves has
// moved on before the unit appears.
engine::Routine Siege::SpawnLater(UnitType type, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    SpawnUnit(type);
}

void Siege::SpawnUnit(UnitType type) { Game::instance->enemyTeam->BuildUnit(type, true); }

Siege::Score Siege::CurrentScore() const {
    return {GetWaveNumber(), killed, Game::instance->friendlyTeam->gold};
}

// Only the fall of the player's statue ends a wave battle.
void Siege::UpdateWinCondition() {
    Game& game = *Game::instance;
    // The ended check keeps a statue that stays dead from losing the battle again on later calls.
    if (game.HasEnded() || !game.friendlyStatue || !game.friendlyStatue->IsDead()) return;
    game.Lose();
    ScoreTheBattle();
}

void Siege::ScoreTheBattle() {
    if (scored) return;
    // Set before any of the work, so a second call can neither pay the reward nor report the score
    // again.
    scored = true;
    const Score score = CurrentScore();
    if (SiegeRecord::StoreIfBeaten(score.Total())) ReportBest(score.Total());
    // The last wave sent is not paid as survived: a score of 5 waves pays for 4.
    const SiegeMode::Reward reward(score.killed, score.waves - 1);
    if (Hud::instance && Hud::instance->siegeHud)
        if (auto* panel = Hud::instance->siegeHud->GetComponent<SiegeHud>()) panel->ShowDefeatMenu(score);
    ShopData::RewardWithRunes(reward.GetTotalReward());
}

// The device keeps the best whatever the board answers.
void Siege::ReportBest(int score) {
    // The callback captures only the number, so the answer may come after this level is destroyed.
    Services::leaderboard().ReportScore(RemoteTuningVariables::values().siegeLeaderboardId, score, [score](bool published) {
        engine::Log::Write(published ? "Score " + std::to_string(score) + " was reported successfully"
                                     : std::string("Score was not published"));
    });
}
