/*
 * Checks that SavesPrinter turns a save folder into readable JSON without changing the folder.
 * Most tests fill the folder, through a PreferenceStore or with a broken prefs.json, and look at
 * what SavesPrinter::Decode returns, where "records" holds the entries by key. The last test runs
 * the built binary with --print-saves instead, which covers the command line, the printed text and
 * the exit status.
 */
#include "app/SavesPrinter.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/PreferenceStore.h"
#include "storage/ScrambledStore.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class SavesPrinterTest : public testing::Test {
protected:
    // The process id keeps test processes that run side by side apart. Tests in one process share
    // the path and depend on the wipe before and after each.
    fs::path folder = fs::temp_directory_path() / ("statuefall-SavesPrinterTest-" + std::to_string(::getpid()));
    void SetUp() override { fs::remove_all(folder); }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_F(SavesPrinterTest, EveryRecordIsShownDecoded) {
    engine::PreferenceStore store(folder);
    store.SetString("campaign0", R"({"level":4,"difficulty":1,"upgrades":{"miner_bag":2}})");
    // The key goes into the scrambling, so it is the same name the record is stored under.
    store.SetString("items", ScrambledStore::Scramble("items", R"({"gems":35,"inventory":{"BASIC_LOOT_BOX":2}})"));
    store.SetInt("isMusicEnabled", 0);
    store.SetFloat("volume", 0.5f);
    store.SetString("note", "plain words");
    ASSERT_TRUE(store.Save());

    const json records = SavesPrinter::Decode(folder)["records"];
    EXPECT_EQ(records["campaign0"]["level"], 4);
    EXPECT_EQ(records["campaign0"]["upgrades"]["miner_bag"], 2);
    EXPECT_EQ(records["items"]["gems"], 35);
    EXPECT_EQ(records["items"]["inventory"]["BASIC_LOOT_BOX"], 2);
    EXPECT_EQ(records["isMusicEnabled"], 0);
    // 0.5 is exact in binary, so the float can be compared with a double for equality.
    EXPECT_EQ(records["volume"], 0.5);
    EXPECT_EQ(records["note"], "plain words");
}

TEST_F(SavesPrinterTest, ADamagedScrambledRecordShowsWhyAndWhatIsStored) {
    engine::PreferenceStore store(folder);
    // Well-formed JSON, but stored without scrambling, which is enough for an items record to
    // count as damaged.
    store.SetString("items", R"({"gems":99999})");
    ASSERT_TRUE(store.Save());
    const json items = SavesPrinter::Decode(folder)["records"]["items"];
    EXPECT_EQ(items["damaged"], "it is not in a stored form this game writes");
    EXPECT_EQ(items["stored"], R"({"gems":99999})");
}

// Looking must not be what moves a player's damaged store aside.
TEST_F(SavesPrinterTest, ADamagedStoreIsReportedAndLeftWhereItIs) {
    fs::create_directories(folder);
    std::ofstream(folder / "prefs.json") << "{ not json";
    const json decoded = SavesPrinter::Decode(folder);
    EXPECT_NE(decoded["problem"].get<std::string>().find("prefs.json"), std::string::npos);
    EXPECT_TRUE(decoded["records"].empty());
    // The folder must list this one file and nothing else, so a renamed copy or a newly written
    // store would fail here.
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(folder), fs::directory_iterator()),
              std::vector<fs::path>{folder / "prefs.json"});
}

TEST_F(SavesPrinterTest, TheCommandPrintsAFolderWithoutSavesAndCreatesNothing) {
    // Error output is merged in, so any stray message would break the JSON parse below.
    const std::string command = std::string(STATUEFALL_BINARY) + " --print-saves --data-dir '" + folder.string() + "' 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) output.append(buffer, n);
    // release() takes the pipe from the unique_ptr so that it is closed only once, and by a call
    // whose status can be read.
    const int status = pclose(pipe.release());
    ASSERT_EQ(WEXITSTATUS(status), 0) << output;
    const json decoded = json::parse(output);
    EXPECT_TRUE(decoded["records"].empty());
    EXPECT_EQ(decoded["file"], (folder / "prefs.json").string());
    EXPECT_FALSE(fs::exists(folder));
}

}  // namespace
