/*
 * Plays whole wave battles by running the game's program as a child process and reading the JSON
 * it prints. UseWaves writes the wave configuration, Battle plays one seed without a window, and
 * BestWave asks a separate process for the saved record. The runs of a test share one data folder,
 * so what one battle saves is there for the next.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A wave of three every ten seconds: the statue falls in a minute or two of game time.
json QuickWaves(int statueHealth) {
    json config = json::parse(R"({
      "startingConditions": {"gold": 400, "statueMaxHealth": 1500, "statueHealth": 1500, "units": {"berserker": 2, "miner": 2}},
      "enemyVariants": [{"code": "insane", "variants": [{"berserker": 3}, {"berserker": 2, "archer": 1}]}],
      "waveVariants": [{"code": "rush", "iconCode": "hard", "enemyVariant": "insane", "delayInSeconds": 10, "rewardRunesAmount": 2}],
      "waves": [{"variant": "rush"}]
    })");
    // Only the starting health changes; the maximum stays 1500. With 1 the first damage fells the
    // statue, which ends the battle early.
    config["startingConditions"]["statueHealth"] = statueHealth;
    return config;
}

// A working directory with its own wave configuration and data folder, gone after the test.
class SiegeRun : public testing::Test {
protected:
    SiegeRun() : directory(fs::temp_directory_path() / ("siege-run-" + std::to_string(getpid()))) {
        fs::remove_all(directory);
        fs::create_directories(directory / "data");
    }
    ~SiegeRun() override { fs::remove_all(directory); }

    // The temporary stream closes at the end of the statement, so the file is complete before a
    // child process starts. A second call replaces the first configuration.
    void UseWaves(const json& config) const { std::ofstream(directory / "SiegeConfig.json") << config.dump(); }

    std::string Game(const std::string& arguments) const {
        // The program is started from the test's directory so that it finds SiegeConfig.json
        // there. Its error output is dropped.
        const std::string command = "cd '" + directory.string() + "' && " + STATUEFALL_BINARY + " " + arguments +
                                    " --data-dir '" + (directory / "data").string() + "' 2>/dev/null";
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        std::string output;
        char buffer[4096];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) output.append(buffer, n);
        // release() gives up the pipe so that it is closed once, here, where the exit status is
        // needed. The output has been read to its end by then, so the child is not cut off while
        // writing.
        EXPECT_EQ(WEXITSTATUS(pclose(pipe.release())), 0) << arguments;
        return output;
    }

    json Battle(int seed) const {
        json summary = json::parse(Game("--headless --autopilot --level Siege/Siege --seed " + std::to_string(seed)));
        // These depend on the speed of the machine and would differ between two runs of the same
        // seed.
        for (const char* key : {"wallSeconds", "stepsPerWallSecond", "gameSecondsPerWallSecond"}) summary.erase(key);
        return summary;
    }

    json BestWave() const { return json::parse(Game("--print-saves"))["records"]["siege_best_wave"]; }

    fs::path directory;
};

TEST_F(SiegeRun, PlaysWavesUntilTheStatueFallsTheSameForTheSameSeed) {
    UseWaves(QuickWaves(1500));
    const json first = Battle(5);
    EXPECT_EQ(first["winner"], "enemy");
    const json& waves = first["waves"];
    EXPECT_TRUE(waves["scored"].get<bool>());
    EXPECT_GE(waves["wavesReached"].get<int>(), 1);
    EXPECT_GT(waves["kills"].get<int>(), 0);
    EXPECT_EQ(waves["kills"].get<int>(), first["enemy"]["lost"].get<int>()) << "kills are the enemy's losses only";
    // Whole-number division drops the fractions: 11 kills, 3 waves and 900 gold give 77 / 10 = 7,
    // plus 30, plus 2, so 39. Multiplying by 7 first matters, as 7 / 10 alone is 0.
    EXPECT_EQ(waves["score"].get<int>(), waves["kills"].get<int>() * 7 / 10 + waves["wavesReached"].get<int>() * 10 +
                                             first["friendly"]["finalGold"].get<int>() / 400);
    // The second battle starts with a best score already saved, which must not change its summary.
    EXPECT_EQ(Battle(5), first);
}

TEST_F(SiegeRun, ALowerResultLeavesTheBestAsItWas) {
    UseWaves(QuickWaves(1500));
    const int best = Battle(5)["waves"]["score"].get<int>();
    EXPECT_EQ(BestWave(), best);
    UseWaves(QuickWaves(1));
    const int lower = Battle(5)["waves"]["score"].get<int>();
    // If the second score were not lower, the last check would prove nothing about keeping the
    // best.
    ASSERT_LT(lower, best) << "a statue of 1 health falls sooner";
    EXPECT_EQ(BestWave(), best);
}

}  // namespace
