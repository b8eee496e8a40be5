// Whole headless battles of the standard test levels, both sides played by the computer
// opponent, from the first frame to the fall of a statue. Reports game seconds per wall second
// on one core, warm (content already parsed, as in a balance run of many battles) and cold (the
// first battle of the process, content parsing included), and prints each battle's summary.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "app/BattleRunner.h"
#include "platform/Resources.h"

namespace {

double Rate(const nlohmann::json& summary) {
    return summary["gameSeconds"].get<double>() / summary["wallSeconds"].get<double>();
}

void BM_HeadlessBattle(benchmark::State& state, const char* level) {
    engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
    const BattleRunner runner({level, 1, true, std::nullopt});
    // The first battle of the process also parses the content.
    const nlohmann::json cold = runner.Run();
    nlohmann::json summary;
    double gameSeconds = 0;
    double wallSeconds = 0;
    for (auto _ : state) {
        summary = runner.Run();
        gameSeconds += summary["gameSeconds"].get<double>();
        wallSeconds += summary["wallSeconds"].get<double>();
    }
    state.counters["gameSecondsPerWallSecond"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["coldGameSecondsPerWallSecond"] = Rate(cold);
    state.counters["gameSeconds"] = summary["gameSeconds"].get<double>();
    std::fprintf(stderr, "%s\n", summary.dump().c_str());
}
BENCHMARK_CAPTURE(BM_HeadlessBattle, Standard, "Test/Standard")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_HeadlessBattle, Limited, "Test/Limited")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_HeadlessBattle, GoldRush, "Test/GoldRush")->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
