// A battle of 40 swordsmen against 40, locked in melee: its fixed step, its frame headless, and
// its frame rendered offscreen at 1280x720 and 1920x1080 with the camera on the fight, warm and
// as the first frame of a renderer (every attachment still to rasterise). The headless frame
// also runs with fewer units, so the cost per live unit can be read off the rows.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/BattleScene.h"
#include "battle/Game.h"
#include "battle/Team.h"
#include "battle/Unit.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/scene/RenderSystem.h"
#include "units/UnitKinds.h"

namespace {

constexpr int UNITS_PER_SIDE = 40;
constexpr engine::ScreenSize HD{1280, 720};
constexpr engine::ScreenSize FULL_HD{1920, 1080};

// A battle whose armies have met; nobody dies, so every measured step is a full melee.
class Melee {
public:
    explicit Melee(int unitsPerSide = UNITS_PER_SIDE, engine::ScreenSize screen = HD) {
        engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
        engine::Random::InitState(1);
        UnitKinds::Register();
        engine.SetScreen(screen);
        game = &BattleScene::Build(engine.world(), "Test/Skirmish");
        engine.RunFrames(1);
        engine::Time::SetTimeScale(1);
        game->hasStarted = true;
        for (Team* team : {game->friendlyTeam, game->enemyTeam})
            for (int i = 0; i < unitsPerSide; ++i) team->BuildUnit(UnitType::BERSERKER, true);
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
    // Where a player watching the fight would hold the camera.
    void LookAtTheFight() {
        float sum = 0;
        int count = 0;
        for (Team* team : {game->friendlyTeam, game->enemyTeam})
            for (Unit* unit : team->units) sum += unit->transform().position().x, ++count;
        game->SetCameraPosition(count ? sum / static_cast<float>(count) : 0, 1);
    }
    size_t LiveUnits() const { return game->friendlyTeam->units.size() + game->enemyTeam->units.size(); }

    engine::Engine engine;
    Game* game = nullptr;
};

engine::RenderSettings SettingsFor(engine::ScreenSize screen) {
    engine::RenderSettings settings;
    settings.width = screen.width;
    settings.height = screen.height;
    return settings;
}

void BM_BattleFixedStep(benchmark::State& state) {
    Melee melee;
    for (auto _ : state) melee.FixedStep();
    state.counters["units"] = static_cast<double>(melee.LiveUnits());
}
BENCHMARK(BM_BattleFixedStep)->Unit(benchmark::kMicrosecond);

void BM_BattleFrame(benchmark::State& state) {
    Melee melee;
    for (auto _ : state) melee.FrameUpdate();
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

// A whole headless frame (fixed steps included) with range(0) units a side.
void BM_BattleEngineFrame(benchmark::State& state) {
    Melee melee(static_cast<int>(state.range(0)));
    for (auto _ : state) melee.engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS);
    state.counters["units"] = static_cast<double>(melee.LiveUnits());
    state.counters["gameSecondsPerWallSecond"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * engine::Engine::HEADLESS_FRAME_SECONDS, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BattleEngineFrame)->ArgName("unitsPerSide")->Arg(10)->Arg(20)->Arg(UNITS_PER_SIDE)->Unit(benchmark::kMicrosecond);

// A frame drawn offscreen, its updates included, at range(0) x range(1) pixels.
void BM_RenderedBattleFrame(benchmark::State& state) {
    const engine::ScreenSize screen{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    Melee melee(UNITS_PER_SIDE, screen);
    engine::SoftwareRenderer renderer(SettingsFor(screen));
    engine::RenderSystem rendering(renderer);
    rendering.Install(melee.engine);
    melee.LookAtTheFight();
    for (auto _ : state) melee.engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS);
    melee.engine.SetRenderHook({});
    state.counters["drawn"] = renderer.Stats().drawn;
    state.counters["reused"] = renderer.Stats().reused;
}
BENCHMARK(BM_RenderedBattleFrame)->ArgNames({"width", "height"})->Args({HD.width, HD.height})
    ->Args({FULL_HD.width, FULL_HD.height})->Unit(benchmark::kMillisecond);

// The same at 1280x720 with the camera panning a little every frame, as a player scrolling
// along the fight sees it: nothing painted the frame before can be kept.
void BM_RenderedPanningFrame(benchmark::State& state) {
    Melee melee;
    engine::SoftwareRenderer renderer(SettingsFor(HD));
    engine::RenderSystem rendering(renderer);
    rendering.Install(melee.engine);
    melee.LookAtTheFight();
    const float centre = Game::CameraPosition().x;
    int frame = 0;
    for (auto _ : state) {
        // Back and forth over two units, so a long run stays on the fight.
        const int step = frame++ % 80;
        melee.game->SetCameraPosition(centre + 0.05f * static_cast<float>(step < 40 ? step : 80 - step), 1);
        melee.engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS);
    }
    melee.engine.SetRenderHook({});
}
BENCHMARK(BM_RenderedPanningFrame)->Unit(benchmark::kMillisecond);

// The first frame a new renderer draws of the fight, at 1280x720.
void BM_FirstRenderedBattleFrame(benchmark::State& state) {
    Melee melee;
    melee.LookAtTheFight();
    melee.engine.RunFrames(1);
    std::unique_ptr<engine::SoftwareRenderer> renderer;
    std::unique_ptr<engine::RenderSystem> rendering;
    for (auto _ : state) {
        state.PauseTiming();
        rendering.reset();
        renderer = std::make_unique<engine::SoftwareRenderer>(SettingsFor(HD));
        rendering = std::make_unique<engine::RenderSystem>(*renderer);
        state.ResumeTiming();
        rendering->RenderFrame(melee.engine.world());
    }
}
BENCHMARK(BM_FirstRenderedBattleFrame)->Unit(benchmark::kMillisecond);

}  // namespace
