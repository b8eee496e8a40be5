#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace {

struct RunResult {
    int status;
    std::string output;
};

// Runs the built game binary and collects its standard output.
RunResult RunGame(const std::string& arguments) {
    const std::string command = std::string(STATUEFALL_BINARY) + " " + arguments + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) output.append(buffer, n);
    int status = pclose(pipe.release());
    return {WEXITSTATUS(status), output};
}

TEST(HeadlessRunTest, PrintsOneSummaryLineOfTheRun) {
    RunResult run = RunGame("--headless --seed 7 --max-seconds 3");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    nlohmann::json summary = nlohmann::json::parse(run.output);
    EXPECT_EQ(summary["seed"], 7);
    EXPECT_EQ(summary["scene"], "Empty");
    EXPECT_NEAR(summary["gameSeconds"].get<double>(), 3.0, 0.05);
    EXPECT_NEAR(summary["fixedSteps"].get<int>(), 150, 2);
    EXPECT_GT(summary["objects"].get<int>(), 0);
    EXPECT_GE(summary["wallSeconds"].get<double>(), 0.0);
}

TEST(HeadlessRunTest, BadFlagsExitNonZero) {
    EXPECT_NE(RunGame("--headless --max-seconds never").status, 0);
    EXPECT_NE(RunGame("--headless --scene NoSuchScene").status, 0);
}

}  // namespace

namespace {

// Everything but the wall clock must repeat for one seed.
nlohmann::json WithoutWallClock(nlohmann::json summary) {
    for (const char* key : {"wallSeconds", "stepsPerWallSecond", "gameSecondsPerWallSecond"}) summary.erase(key);
    return summary;
}

TEST(HeadlessRunTest, ABattleWithOneSeedRepeatsItsSummary) {
    const std::string args = "--headless --level Test/Skirmish --autopilot --seed 11 --max-seconds 90";
    RunResult first = RunGame(args);
    RunResult second = RunGame(args);
    ASSERT_EQ(first.status, 0) << first.output;
    nlohmann::json summary = nlohmann::json::parse(first.output);
    EXPECT_EQ(summary["level"], "Test/Skirmish");
    EXPECT_EQ(summary["seed"], 11);
    EXPECT_TRUE(summary.contains("winner"));
    EXPECT_GT(summary["fixedSteps"].get<long>(), 0);
    EXPECT_EQ(WithoutWallClock(summary), WithoutWallClock(nlohmann::json::parse(second.output)));
}

TEST(HeadlessRunTest, AnUnknownLevelIsABadContentError) {
    EXPECT_NE(RunGame("--headless --level NoSuchLevel --max-seconds 5").status, 0);
}

}  // namespace
