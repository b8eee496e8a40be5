// One fixed step and one frame of a battle of 40 swordsmen against 40, locked in melee.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/BattleScene.h"
#include "battle/Game.h"
#include "battle/Team.h"
#include "battle/Unit.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Resources.h"

namespace {

constexpr int UNITS_PER_SIDE = 40;

// A battle whose armies have met; nobody dies, so every measured step is a full melee.
class Melee {
public:
    Melee() {
        engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
        engine::Random::InitState(1);
        game = &BattleScene::Build(engine.world(), "Test/Skirmish");
        engine.RunFrames(1);
        engine::Time::SetTimeScale(1);
        game->hasStarted = true;
        for (Team* team : {game->friendlyTeam, game->enemyTeam})
            for (int i = 0; i < UNITS_PER_SIDE; ++i) team->BuildUnit(UnitType::BERSERKER, true);
        for (Team* team : {game->friendlyTeam, game->enemyTeam})
            for (Unit* unit : team->units) unit->maxHealth = unit->health = 1e9f;
        engine.RunSeconds(25);
    }

    // The engine's fixed step on its own: components, physics, timed routines.
    void FixedStep() {
        engine::TimeState& time = engine.time();
        time.inFixedStep = true;
        time.fixedTime += time.fixedDeltaTime;
        ++time.fixedStepCount;
        engine.world().FixedUpdate();
        engine.physics().Step(time.fixedDeltaTime);
        engine.routines().ResumeAfterFixedStep();
        time.inFixedStep = false;
    }
    // A frame's updates without the fixed steps it owes.
    void FrameUpdate() {
        engine::TimeState& time = engine.time();
        time.deltaTime = engine::Engine::HEADLESS_FRAME_SECONDS;
        time.time += time.deltaTime;
        engine.world().Update();
        engine.routines().ResumeAfterFrame();
        engine.world().LateUpdate();
    }

    engine::Engine engine;
    Game* game = nullptr;
};

void BM_BattleFixedStep(benchmark::State& state) {
    Melee melee;
    for (auto _ : state) melee.FixedStep();
    state.counters["units"] = static_cast<double>(melee.game->friendlyTeam->units.size() + melee.game->enemyTeam->units.size());
}
BENCHMARK(BM_BattleFixedStep)->Unit(benchmark::kMicrosecond);

void BM_BattleFrame(benchmark::State& state) {
    Melee melee;
    for (auto _ : state) melee.FrameUpdate();
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

void BM_BattleEngineFrame(benchmark::State& state) {
    Melee melee;
    for (auto _ : state) melee.engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS);
}
BENCHMARK(BM_BattleEngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
