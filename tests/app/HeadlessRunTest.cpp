/*
 * Runs the built game as a child process through the shell and judges it from outside: by its exit
 * status, its JSON summary lines, its error output and the files it leaves behind. The plain tests
 * use RunGame, which throws the error output away; the LoggedRunTest cases use Run, which keeps it
 * and gives the game a home folder that can be searched afterwards. The campaign test starts the
 * game twice on one data folder, and there the second run depends on what the first one stored.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/FolderLock.h"

namespace {

struct RunResult {
    int status;
    std::string output;
};

// Runs the built game binary and collects its standard output.
RunResult RunGame(const std::string& arguments) {
    // The shell splits the arguments, so a value with spaces or special characters needs its own
    // quotes. Dropping the error output keeps it from mixing with the test's own.
    const std::string command = std::string(STATUEFALL_BINARY) + " " + arguments + " 2>/dev/null";
    // The holder closes the pipe if collecting the output throws.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) output.append(buffer, n);
    // The output has been read to its end by now, so the child cannot be stuck on a full pipe
    // while pclose waits for it. Releasing the holder first means the pipe is closed once, here,
    // where the status can be kept.
    int status = pclose(pipe.release());
    return {WEXITSTATUS(status), output};
}

TEST(HeadlessRunTest, PrintsOneSummaryLineOfTheRun) {
    RunResult run = RunGame("--headless --seed 7 --max-seconds 3");
    ASSERT_EQ(run.status, 0);
    // Counted before parsing, so that extra output shows up as a wrong count with the text
    // printed, instead of as a JSON error.
    ASSERT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    nlohmann::json summary = nlohmann::json::parse(run.output);
    EXPECT_EQ(summary["seed"], 7);
    EXPECT_EQ(summary["scene"], "Empty");
    EXPECT_NEAR(summary["gameSeconds"].get<double>(), 3.0, 0.05);
    // 150 steps in 3 seconds are 50 a second, or 0.02 seconds of game time a step. The margin of 2
    // allows for where the last frame ends.
    EXPECT_NEAR(summary["fixedSteps"].get<int>(), 150, 2);
    EXPECT_GT(summary["objects"].get<int>(), 0);
    EXPECT_GE(summary["wallSeconds"].get<double>(), 0.0);
}

// The same battle on each difficulty: a harder one has the enemy take less damage, deal more
// and build cheaper, so it loses fewer units and wins sooner.
TEST(HeadlessRunTest, EachDifficultyMakesTheSameBattleHarder) {
    std::vector<nlohmann::json> summaries;
    // The order matters: the loop below compares each summary with the one before it, so the list
    // has to run from the easiest to the hardest.
    for (const char* difficulty : {"Normal", "Hard", "Insane"}) {
        const RunResult run =
            RunGame(std::string("--headless --autopilot --level Test/Standard --seed 1 --max-seconds 600 --difficulty ") +
                    difficulty);
        ASSERT_EQ(run.status, 0) << difficulty;
        summaries.push_back(nlohmann::json::parse(run.output));
        EXPECT_EQ(summaries.back()["winner"], "enemy") << difficulty;
    }
    for (size_t harder = 1; harder < summaries.size(); ++harder) {
        const nlohmann::json& before = summaries[harder - 1];
        const nlohmann::json& after = summaries[harder];
        // Strictly fewer, so two difficulties that play out alike fail the test.
        EXPECT_LT(after["enemy"]["lost"].get<int>(), before["enemy"]["lost"].get<int>()) << harder;
        EXPECT_LT(after["gameSeconds"].get<double>(), before["gameSeconds"].get<double>()) << harder;
    }
    // The same arguments and seed as the first run above, without the flag. Equal game time to the
    // last digit is a fair demand because a seeded battle repeats itself.
    const RunResult normal = RunGame("--headless --autopilot --level Test/Standard --seed 1 --max-seconds 600");
    EXPECT_EQ(nlohmann::json::parse(normal.output)["gameSeconds"], summaries[0]["gameSeconds"])
        << "a battle without --difficulty plays on Normal";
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

namespace {

namespace fs = std::filesystem;

// What a run shows on a terminal, with the error output kept apart from the standard output.
struct TerminalRun {
    int status;
    std::string output;
    std::string errors;
};

// Reads in binary so that the bytes compare exactly. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each run plays in a folder of its own that is also its home and its XDG data home, so a file
// the game writes where it should not shows up there, and a player's folder is never touched.
class LoggedRunTest : public testing::Test {
protected:
    void SetUp() override {
        // Named after the test, so that tests running side by side do not share a folder. Remains
        // of an interrupted run are cleared before the home folder is made; the data folder is not
        // made here.
        root = fs::temp_directory_path() /
               ("statuefall-log-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(Home());
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path Home() const { return root / "home"; }
    fs::path DataDir() const { return root / "data"; }

    // `before` runs in the shell, in the home folder, just before the game starts.
    TerminalRun Run(const std::string& arguments, const std::string& before = "true") const {
        // Kept beside the home folder and not inside it, since a test that searches the home for
        // stray files would otherwise find this one.
        const fs::path errors = root / "stderr.txt";
        // The steps are joined with &&, so if `before` fails the game does not start and the
        // status is not zero. The two variables are set through env for the game alone, and the
        // quotes keep paths with spaces whole.
        const std::string command = "cd '" + Home().string() + "' && " + before + " && env HOME='" + Home().string() + "' XDG_DATA_HOME='" +
                                    (Home() / "share").string() + "' " + STATUEFALL_BINARY + " " + arguments + " 2>'" +
                                    errors.string() + "'";
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        std::string output;
        char buffer[4096];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) output.append(buffer, n);
        const int status = pclose(pipe.release());
        return {WEXITSTATUS(status), output, ReadAll(errors)};
    }

    fs::path root;
};

// Shared by the tests below, with a fixed seed, so that runs with different logging flags can be
// compared as the same battle.
const std::string BATTLE = "--headless --level Test/Skirmish --autopilot --seed 3 --max-seconds 20";

TEST_F(LoggedRunTest, WithDataDirTheLogGoesThereAndTheTerminalGetsOnlyTheSummary) {
    const TerminalRun run = Run(BATTLE + " --data-dir '" + DataDir().string() + "'");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_EQ(nlohmann::json::parse(run.output)["level"], "Test/Skirmish");
    EXPECT_EQ(run.errors, "");
    EXPECT_NE(ReadAll(DataDir() / "statuefall.log").find("There is no custom Jotun config"), std::string::npos);
}

TEST_F(LoggedRunTest, WithoutDataDirAHeadlessRunWritesNoFile) {
    const TerminalRun run = Run(BATTLE);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_EQ(run.errors, "");
    // Folders count too: even an empty one left under the home, including the share folder named
    // as the XDG data home, fails the test.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Home()))
        ADD_FAILURE() << "wrote " << entry.path();
}

TEST_F(LoggedRunTest, VerboseCopiesTheLogToStderrAndChangesNoBattle) {
    const TerminalRun quiet = Run(BATTLE);
    const TerminalRun verbose = Run(BATTLE + " --verbose --data-dir '" + DataDir().string() + "'");
    ASSERT_EQ(verbose.status, 0) << verbose.errors;
    EXPECT_NE(verbose.errors.find("There is no custom Jotun config"), std::string::npos) << verbose.errors;
    // The copy must match the log file byte for byte, so nothing may reach the error output that
    // is not in the log, nor the other way round.
    EXPECT_EQ(verbose.errors, ReadAll(DataDir() / "statuefall.log"));
    // The quiet run also had no data folder, so this shows that neither logging nor keeping files
    // disturbs the battle's random numbers or its steps.
    EXPECT_EQ(WithoutWallClock(nlohmann::json::parse(verbose.output)), WithoutWallClock(nlohmann::json::parse(quiet.output)));
}

TEST_F(LoggedRunTest, AnErrorThatStopsTheGameIsOneClearLineOnStderr) {
    for (const std::string& arguments : {std::string("--headless --max-seconds never"), std::string("--headless --level NoSuchLevel")}) {
        const TerminalRun run = Run(arguments);
        EXPECT_NE(run.status, 0) << arguments;
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the line begins with the prefix.
        EXPECT_EQ(run.errors.rfind("statuefall: ", 0), 0u) << run.errors;
    }
}

TEST_F(LoggedRunTest, ASecondGameOnTheSameDataFolderIsRefusedBeforeItWritesThere) {
    // The test itself plays the part of the first game. The lock object has to outlive the run
    // below, or the second game would find the folder free.
    const engine::FolderLock firstGame(DataDir());
    ASSERT_TRUE(firstGame.Held());
    const TerminalRun run = Run(BATTLE + " --data-dir '" + DataDir().string() + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, "statuefall: another game is using the data folder '" + DataDir().string() +
                              "'; close it or start with another --data-dir\n");
    // The refusal has to come before the log is opened, or the second game would write into a
    // folder that the first one is using.
    EXPECT_FALSE(fs::exists(DataDir() / "statuefall.log"));
}

TEST_F(LoggedRunTest, ARunFromADeletedWorkingDirectoryPlays) {
    // The shell enters this folder and removes it just before starting the game, which then
    // inherits a working directory that no longer exists. The data folder lies outside it, so the
    // run still has a place for its files.
    const fs::path gone = Home() / "gone";
    fs::create_directories(gone);
    const TerminalRun run = Run(BATTLE + " --data-dir '" + DataDir().string() + "'",
                                "cd '" + gone.string() + "' && rmdir '" + gone.string() + "'");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(nlohmann::json::parse(run.output)["level"], "Test/Skirmish");
    EXPECT_EQ(run.errors, "");
}

}  // namespace

namespace {

// Empty output gives an empty list, and the newline after the last summary adds no entry. A line
// that is not JSON throws, which fails the test that asked.
std::vector<nlohmann::json> Lines(const std::string& output) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// The campaign through its menus: one line per level in order from Level1, and a second run
// on the same folder goes on where the first stopped (the next level after a win, the same
// one again after a loss).
TEST(HeadlessCampaignTest, PlaysTheLevelsInOrderAndASecondRunGoesOnFromTheStore) {
    // The process id keeps test programs running at once apart. The folder is emptied first
    // because the check that play begins at Level1 needs a store without progress.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("statuefall-campaign-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const std::string arguments = "--headless --autopilot --campaign --seed 1 --data-dir " + folder.string();
    const RunResult first = RunGame(arguments);
    const std::vector<nlohmann::json> played = Lines(first.output);
    ASSERT_FALSE(played.empty());
    for (std::size_t i = 0; i < played.size(); ++i) {
        // The third line, at i = 2, must be Level3. A level skipped or played twice within one run
        // therefore fails here.
        EXPECT_EQ(played[i]["level"], "Level" + std::to_string(i + 1));
        EXPECT_EQ(played[i]["difficulty"], "Normal");
    }
    const bool finished = first.status == 0;
    // Holds in both directions: a zero status after 12 levels fails, and so does a failing status
    // after 13 levels with the last one won.
    EXPECT_EQ(finished, played.size() == 13 && played.back()["winner"] == "friendly");
    const RunResult second = RunGame(arguments);
    const std::vector<nlohmann::json> resumed = Lines(second.output);
    // Whether the autopilot wins the whole campaign is left open, so the test accepts either
    // outcome and checks what the second run must do after it.
    if (finished) {
        EXPECT_TRUE(resumed.empty()) << "a finished campaign has nothing left to play";
    } else {
        ASSERT_FALSE(resumed.empty());
        EXPECT_EQ(resumed.front()["level"], played.back()["level"]) << "the lost level is played again";
    }
    std::filesystem::remove_all(folder);
}

TEST(HeadlessCampaignTest, NeedsAHeadlessAutopilotRun) {
    // The three runs lack both flags, lack the autopilot, and name a level of their own, which the
    // campaign's fixed order leaves no room for.
    EXPECT_NE(RunGame("--campaign").status, 0);
    EXPECT_NE(RunGame("--headless --campaign").status, 0);
    EXPECT_NE(RunGame("--headless --autopilot --campaign --level Level1").status, 0);
}

}  // namespace
