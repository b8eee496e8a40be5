/*
 * Checks that RunLog takes the engine's log lines and keeps them in a file for as long as it
 * lives. Each test works in a folder of its own: it constructs a RunLog there, writes through
 * engine::Log and reads the files back. The RunLog usually sits in an inner scope, because the
 * assertions are about what remains once it has been destroyed.
 */
#include "app/RunLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Log.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class RunLogTest : public testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the path, so tests of this fixture running in
        // parallel processes do not wipe each other's files.
        folder = fs::temp_directory_path() /
                 ("statuefall-runlog-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path LogFile() const { return folder / RunLog::FILE_NAME; }
    fs::path PreviousLogFile() const { return folder / RunLog::PREVIOUS_FILE_NAME; }

    fs::path folder;
};

TEST_F(RunLogTest, EachRunStartsAFreshFileAndKeepsOnlyThePreviousOne) {
    // Three runs are the fewest that can show the oldest one being dropped.
    for (const char* run : {"[Game] first run", "[Game] second run", "[Game] third run"}) {
        const RunLog log(folder, false);
        engine::Log::Write(run);
    }
    EXPECT_EQ(ReadAll(LogFile()), "[Game] third run\n");
    EXPECT_EQ(ReadAll(PreviousLogFile()), "[Game] second run\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2) << "the first run's is gone";
}

TEST_F(RunLogTest, TheFileStopsAtItsCapWithANote) {
    constexpr std::uintmax_t cap = 300;
    {
        const RunLog log(folder, false, cap);
        // Ten lines of 14 bytes and ninety of 15, newlines included, make 1490 bytes, far over the
        // cap of 300.
        for (int i = 0; i < 100; ++i) engine::Log::Write("[Game] line " + std::to_string(i));
    }
    const std::string text = ReadAll(LogFile());
    EXPECT_LE(text.size(), cap);
    // With position 0, rfind can match only at the very start, which makes this a starts-with
    // check.
    EXPECT_EQ(text.rfind("[Game] line 0\n", 0), 0u) << "the start of the run is kept";
    EXPECT_EQ(text.substr(text.size() - std::string(RunLog::CUT_NOTE).size() - 1), std::string(RunLog::CUT_NOTE) + "\n");
}

TEST_F(RunLogTest, VerboseCopiesEachLineToTheTerminal) {
    testing::internal::CaptureStderr();
    {
        const RunLog log(folder, true);
        engine::Log::Write("[ERROR][Save] cannot read the store");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[ERROR][Save] cannot read the store\n");
    EXPECT_EQ(ReadAll(LogFile()), "[ERROR][Save] cannot read the store\n");
}

TEST_F(RunLogTest, WithoutAFolderOrVerboseLinesGoNowhereAndTheSinkComesBackAfter) {
    // Created before the RunLog, so it is the sink that must be silent during the run and hear
    // lines again afterwards.
    engine::LogCapture outer;
    testing::internal::CaptureStderr();
    {
        const RunLog log({}, false);
        engine::Log::Write("[Game] unseen");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(outer.Lines().empty());
    engine::Log::Write("[Game] after the run");
    EXPECT_TRUE(outer.Contains("after the run"));
}

TEST_F(RunLogTest, AFolderThatCannotBeMadeIsSaidOnceAndTheRunGoesOn) {
    fs::create_directories(folder);
    // A plain file stands where a parent folder is needed, so making the folder below it fails
    // whatever rights the user has.
    std::ofstream(folder / "plain-file") << "not a folder";
    testing::internal::CaptureStderr();
    {
        const RunLog log(folder / "plain-file" / "data", true);
        engine::Log::Write("[Game] still told");
    }
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("cannot write the log to"), std::string::npos) << errors;
    EXPECT_NE(errors.find("[Game] still told"), std::string::npos) << "verbose still copies";
}

}  // namespace
