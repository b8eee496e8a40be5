// The frames a player sees when a battle opens from a menu: the loading screen, then the
// battle's first frames drawn in a window-sized picture. Reports the slowest frame shown once
// the loading screen has gone, the slowest frame it covered, and the process's peak resident
// memory (Linux; the window adds SDL and the display's libraries on top).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

#include "app/BattleScene.h"
#include "app/core/Loading.h"
#include "app/core/LoadingScreen.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/scene/RenderSystem.h"
#include "units/UnitKinds.h"

namespace {

constexpr int FRAMES_AFTER_LOADING = 30;
constexpr float FRAME_SECONDS = 1.0f / 60;

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// VmHWM of /proc/self/status in MB; 0 where there is none.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string field;
    double kilobytes = 0;
    while (status >> field)
        if (field == "VmHWM:" && status >> kilobytes) break;
    return kilobytes / 1024;
}

bool Covered() { return LoadingScreen::instance && LoadingScreen::instance->screen->activeSelf(); }

void BM_BattleOpenedThroughTheLoadingScreen(benchmark::State& state) {
    engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
    UnitKinds::Register();
    double worstShown = 0, worstCovered = 0;
    for (auto _ : state) {
        engine::Random::InitState(1);
        engine::Engine engine;
        engine.SetScreen({1280, 720});
        engine::SoftwareRenderer renderer;
        engine::RenderSystem rendering(renderer);
        rendering.Install(engine);
        engine.scenes().Register("Fight", [](engine::World& world) { BattleScene::Build(world, "Test/Standard"); });
        engine.world().Create("Menu").AddComponent<Loading>();
        LoadingScreen::Open(*engine.world().Find("Menu")->GetComponent<Loading>(), "Fight");
        int shown = 0;
        while (shown < FRAMES_AFTER_LOADING) {
            const auto start = std::chrono::steady_clock::now();
            engine.Frame(FRAME_SECONDS);
            const double ms = Milliseconds(std::chrono::steady_clock::now() - start);
            // Nothing after the render shows or hides the screen: as it stands now, it was drawn.
            if (Covered()) {
                worstCovered = std::max(worstCovered, ms);
            } else {
                worstShown = std::max(worstShown, ms);
                ++shown;
            }
        }
        engine.SetRenderHook({});
    }
    state.counters["worstShownMs"] = worstShown;
    state.counters["worstCoveredMs"] = worstCovered;
    state.counters["peakResidentMB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_BattleOpenedThroughTheLoadingScreen)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
