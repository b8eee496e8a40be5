/*
 * Checks the key-value store behind Save::provider(), kept in memory or in a folder, and how a
 * damaged record is put away. fresh_saves::Use replaces the provider, and calling it again with
 * the same folder plays the part of a new run. The provider and the log sink belong to the whole
 * process, so tests restore both.
 */
#include "storage/Save.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "../FreshSaves.h"
#include "platform/Log.h"

namespace {

namespace fs = std::filesystem;

class SaveTest : public testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("statuefall-SaveTest-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(folder);
        fresh_saves::Use();
    }
    void TearDown() override {
        // Switches to a store without a folder before the folder is deleted, so no provider is
        // left pointing at it.
        fresh_saves::Use();
        fs::remove_all(folder);
    }
};

TEST_F(SaveTest, WithoutAFolderNothingIsWritten) {
    Save::provider().SetInt("gems", 3);
    EXPECT_TRUE(Save::provider().Save());
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(SaveTest, TheStoreInAFolderSurvivesANewRun) {
    std::vector<std::string> lines;
    engine::Log::Sink previous = engine::Log::SetSink([&](const std::string& line) { lines.emplace_back(line); });
    fresh_saves::Use(folder);
    Save::provider().SetString("skinData", "{}");
    ASSERT_TRUE(Save::provider().Save());
    // The sink writes into a local vector, so it must be replaced before the test returns. Doing
    // it here also keeps the second opening out of the lines checked below.
    engine::Log::SetSink(previous);
    fresh_saves::Use(folder);
    EXPECT_EQ(Save::provider().GetString("skinData"), "{}");
    EXPECT_EQ(lines, std::vector<std::string>{"[Save] Trying to instantiate PreferencesProvider"});
}

TEST_F(SaveTest, ADamagedRecordIsKeptUnderItsOwnKeyAndLogged) {
    Save::provider().SetString("items", "garbage 1");
    std::vector<std::string> lines;
    engine::Log::Sink previous = engine::Log::SetSink([&](const std::string& line) { lines.emplace_back(line); });
    EXPECT_EQ(Save::SetAside("items", "its checksum does not match its text"), "items.damaged-1");
    Save::provider().SetString("items", "garbage 2");
    EXPECT_EQ(Save::SetAside("items", "its checksum does not match its text"), "items.damaged-2");
    engine::Log::SetSink(previous);
    // Setting aside moves the record: the original key is gone, and only the numbered copies
    // remain.
    EXPECT_FALSE(Save::provider().HasKey("items"));
    EXPECT_EQ(Save::provider().GetString("items.damaged-1"), "garbage 1");
    EXPECT_EQ(Save::provider().GetString("items.damaged-2"), "garbage 2");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "[ERROR][Save] The record \"items\" is damaged (its checksum does not match its text); kept it as \"items.damaged-1\"");
}

TEST_F(SaveTest, DamagedCopiesOfOneKeyAreLimited) {
    // With a limit of 10, for example, runs 0 to 14 would happen: copies 1 to 9 keep garbage 0 to
    // 8, and each later run overwrites copy 10, which ends with garbage 14.
    for (int run = 0; run < Save::MAX_DAMAGED_COPIES + 5; ++run) {
        Save::provider().SetString("items", "garbage " + std::to_string(run));
        Save::SetAside("items", "damaged");
    }
    EXPECT_FALSE(Save::provider().HasKey("items.damaged-" + std::to_string(Save::MAX_DAMAGED_COPIES + 1)));
    EXPECT_EQ(Save::provider().GetString("items.damaged-1"), "garbage 0");
    EXPECT_EQ(Save::provider().GetString("items.damaged-" + std::to_string(Save::MAX_DAMAGED_COPIES)),
              "garbage " + std::to_string(Save::MAX_DAMAGED_COPIES + 4));
}

}  // namespace
