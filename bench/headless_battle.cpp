// Whole headless battles of the standard test levels, both sides played by the computer
// opponent, from the first frame to the fall of a statue. Reports game seconds per wall second
// on one core, warm (content already parsed, as in a balance run of many battles) and as the
// first battle of a process (the parsed content dropped before each battle, so its reading
// counts), and prints each battle's summary.
#include <benchmark/benchmark.h>

#include <cstdio>

#include <nlohmann/json.hpp>

#include "app/BattleRunner.h"
#include "platform/Resources.h"
#include "platform/scene/SkeletonDataCache.h"

namespace {

// What a new process starts without: the parsed content files and the skeletons read from them.
void ForgetContent() {
    engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
    engine::SkeletonDataCache::Clear();
}

void RunBattles(benchmark::State& state, const char* level, bool firstOfProcess) {
    ForgetContent();
    const BattleRunner runner({level, 1, true, std::nullopt});
    if (!firstOfProcess) runner.Run();
    nlohmann::json summary;
    double gameSeconds = 0;
    double wallSeconds = 0;
    for (auto _ : state) {
        if (firstOfProcess) ForgetContent();
        summary = runner.Run();
        gameSeconds += summary["gameSeconds"].get<double>();
        wallSeconds += summary["wallSeconds"].get<double>();
    }
    state.counters["gameSecondsPerWallSecond"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["gameSeconds"] = summary["gameSeconds"].get<double>();
    std::fprintf(stderr, "%s\n", summary.dump().c_str());
}

void BM_HeadlessBattle(benchmark::State& state, const char* level) { RunBattles(state, level, false); }
void BM_FirstHeadlessBattle(benchmark::State& state, const char* level) { RunBattles(state, level, true); }

BENCHMARK_CAPTURE(BM_HeadlessBattle, Standard, "Test/Standard")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeadlessBattle, Limited, "Test/Limited")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeadlessBattle, GoldRush, "Test/GoldRush")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstHeadlessBattle, Standard, "Test/Standard")->Unit(benchmark::kMillisecond);

}  // namespace
