// A headless wave battle of "Siege/Siege" with the default waves, both the player's side and
// the waves played by the computer, up to the sending of wave 20 (the game time the default's
// first 20 waits add up to). Reports game seconds per wall second on one core, warm, and the
// waves reached, and prints the battle's summary.
#include <benchmark/benchmark.h>

#include <cstdio>

#include <nlohmann/json.hpp>

#include "app/BattleRunner.h"
#include "platform/Resources.h"
#include "siege/Waves.h"

namespace {

constexpr int WAVES = 20;

// When wave `waves` is sent: each wait counts from the sending of the wave before.
double SecondsToWave(const WavesConfig& config, int waves) {
    double seconds = 0;
    for (int wave = 0; wave < waves; ++wave) {
        const size_t entry = std::min(static_cast<size_t>(wave), config.waves.size() - 1);
        seconds += config.GetWaveDelayInSeconds(config.waves[entry].variant);
    }
    return seconds;
}

void BM_WavesToTwenty(benchmark::State& state) {
    engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
    // The first wait begins with the level, a frame into the run.
    const double seconds = SecondsToWave(Waves::ReadDefaultConfig(), WAVES) + 1;
    const BattleRunner runner({"Siege/Siege", 1, true, seconds});
    runner.Run();
    nlohmann::json summary;
    double gameSeconds = 0;
    double wallSeconds = 0;
    for (auto _ : state) {
        summary = runner.Run();
        gameSeconds += summary["gameSeconds"].get<double>();
        wallSeconds += summary["wallSeconds"].get<double>();
    }
    state.counters["gameSecondsPerWallSecond"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["gameSeconds"] = summary["gameSeconds"].get<double>();
    state.counters["wavesReached"] = summary["waves"]["wavesReached"].get<double>();
    std::fprintf(stderr, "%s\n", summary.dump().c_str());
}

BENCHMARK(BM_WavesToTwenty)->Unit(benchmark::kMillisecond);

}  // namespace
