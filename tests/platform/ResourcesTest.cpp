/*
 * Checks how content paths become JSON files under a root folder, and how those files are cached,
 * listed and refused. The root and the cache belong to static functions and outlive a single test,
 * so both fixtures set the root before the test body runs. One fixture reads the checked-in
 * content, while the other builds a temporary root whose files a test may rewrite, link or spoil.
 * Failures arrive as ContentError, and the tests hold its text to naming the file relative to the
 * root.
 */
#include "platform/Resources.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <fstream>

#include "../UnusableFiles.h"
#include "platform/CheckedFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path FIXTURES = fs::path(STATUEFALL_FIXTURES_DIR) / "storage" / "content";

// Reduces resources to their paths, so that one comparison with a literal list checks both which
// were loaded and in what order.
std::vector<std::string> PathsOf(const std::vector<std::shared_ptr<const Resource>>& resources) {
    std::vector<std::string> paths;
    for (const auto& resource : resources) paths.push_back(resource->path);
    return paths;
}

class ResourcesTest : public testing::Test {
protected:
    // Setting the root also empties the cache, so a test doesn't get resources parsed by an
    // earlier one.
    void SetUp() override { Resources::SetRoot(FIXTURES); }
};

TEST_F(ResourcesTest, LoadMapsResourcePathOntoJsonFile) {
    // The path has no extension. The resource keeps it that way in path, adds .json in fileName,
    // and puts the root in front for file.
    auto level = Resources::Load("Levels/Level3");
    EXPECT_EQ(level->path, "Levels/Level3");
    EXPECT_EQ(level->fileName, "Levels/Level3.json");
    EXPECT_EQ(level->file, FIXTURES / "Levels/Level3.json");
    EXPECT_EQ(level->Json().at("enemyGold"), 250);
    EXPECT_EQ(level->Reader().Array("teams")[1].RequireInt("gold"), 150);
    // The same file, named with its extension, is the same cached resource.
    EXPECT_EQ(Resources::Load("Levels/Level3.json"), level);
    // Comparing shared pointers compares identity, so this shows that the path is normalised
    // before the cache lookup. Otherwise "./" would yield a second copy of the level.
    EXPECT_EQ(Resources::Load("Levels/./Level3"), level);
}

TEST_F(ResourcesTest, ReaderErrorsNameTheFileRelativeToTheRoot) {
    auto level = Resources::Load("Levels/Level3");
    try {
        // The value of gold is a number, so asking for a string throws. The reader builds
        // "teams[0].gold" from the steps taken to reach it.
        level->Reader().Array("teams")[0].RequireString("gold");
        FAIL() << "expected a ContentError";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), "Levels/Level3.json: teams[0].gold: expected a string, got number");
    }
}

TEST_F(ResourcesTest, ExistsWithoutParsing) {
    struct Case { const char* path; bool exists; };
    // Broken counts as existing although it doesn't parse. A folder doesn't, nor does a name in
    // the wrong case, and "../content/Levels/Level3" is refused although it leads back to a real
    // file. Where Load throws for such paths, Exists answers false.
    for (Case c : {Case{"Levels/Level3", true}, Case{"Levels/Level3.json", true}, Case{"Levels/Broken", true},
                   Case{"Units/Heavy/Knight", true}, Case{"Levels/Level9", false}, Case{"Levels", false},
                   Case{"Units/notes", false}, Case{"levels/level3", false}, Case{"../content/Levels/Level3", false},
                   Case{"", false}}) {
        EXPECT_EQ(Resources::Exists(c.path), c.exists) << c.path;
    }
}

TEST_F(ResourcesTest, MissingFileIsContentErrorNamingIt) {
    try {
        Resources::Load("Levels/Level9");
        FAIL() << "expected a ContentError";
    } catch (const ContentError& error) {
        // The error carries the file name with its extension, though the caller asked without one.
        EXPECT_EQ(error.file(), "Levels/Level9.json");
        EXPECT_NE(std::string(error.what()).find("no such file"), std::string::npos) << error.what();
    }
}

TEST_F(ResourcesTest, ParseErrorNamesFileLineAndColumn) {
    try {
        Resources::Load("Levels/Broken");
        FAIL() << "expected a ContentError";
    } catch (const ContentError& error) {
        std::string message = error.what();
        EXPECT_EQ(error.file(), "Levels/Broken.json");
        // Finding the prefix at position 0 means the message starts with it. The text after the
        // last colon is left open.
        EXPECT_EQ(message.rfind("Levels/Broken.json: invalid JSON at line 3, column 20: ", 0), 0u) << message;
    }
}

TEST_F(ResourcesTest, PathsOutsideTheRootAreRejected) {
    // The third path climbs out of the root and comes back to a real level, and it is still
    // refused: leaving the root is enough, wherever the path ends.
    for (const char* path : {"../storage/content/Levels/Level3", "/etc/hostname", "Levels/../../content/Levels/Level3", ""})
        EXPECT_THROW(Resources::Load(path), ContentError) << path;
    EXPECT_THROW(Resources::List("../content"), ContentError);
}

TEST_F(ResourcesTest, LoadAllTakesEveryJsonFileInSubfoldersTooSorted) {
    // The order is by path with subfolders mixed in, which is why the Knight sits at index 2
    // below.
    EXPECT_EQ(PathsOf(Resources::LoadAll("Units")),
              (std::vector<std::string>{"Units/Archer", "Units/Giant", "Units/Heavy/Knight"}));
    EXPECT_EQ(Resources::LoadAll("Units")[2]->Json().at("kind"), "Knight");
    EXPECT_EQ(Resources::List("Units/"), Resources::List("Units"));
    // Finding nothing gives an empty list, not an exception.
    EXPECT_TRUE(Resources::LoadAll("Effects").empty());
    // For List the empty path means the whole root, whereas Load refuses it. The unparsable level
    // doesn't make listing fail. Adding a JSON file to the fixtures changes this count.
    EXPECT_EQ(Resources::List("").size(), 7u);
}

class ResourcesCacheTest : public testing::Test {
protected:
    // The process id and test name keep tests that run at the same time out of each other's
    // folders.
    fs::path root = fs::temp_directory_path() /
                    ("statuefall-ResourcesTest-" + std::to_string(::getpid()) + "-" +
                     testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override {
        // Clears what an interrupted run with the same process id may have left. The folder must
        // exist before Write, since an ofstream doesn't create directories.
        fs::remove_all(root);
        fs::create_directories(root / "Configs");
        Write("{\"speed\": 1}");
        Resources::SetRoot(root);
    }
    void TearDown() override {
        // Moves the shared root back before the folder is deleted, so that later code isn't left
        // with a root that is gone.
        Resources::SetRoot(FIXTURES);
        fs::remove_all(root);
    }
    // Replaces the whole file. The temporary stream is flushed and closed at the end of the
    // statement, so a Load right after it sees the full text.
    void Write(const std::string& text) { std::ofstream(root / "Configs/Tuning.json") << text; }
};

TEST_F(ResourcesCacheTest, ParsedOnceUntilTheRootIsSetAgain) {
    auto first = Resources::Load("Configs/Tuning");
    Write("{\"speed\": 2}");
    // The file now says 2, but the cache answers with the same object, which still says 1.
    EXPECT_EQ(Resources::Load("Configs/Tuning"), first);
    EXPECT_EQ(Resources::Load("Configs/Tuning")->Json().at("speed"), 1);
    // Setting the root to the same folder is enough to drop the cache.
    Resources::SetRoot(root);
    EXPECT_EQ(Resources::Load("Configs/Tuning")->Json().at("speed"), 2);
    // A resource already handed out stays valid after the cache lets go of it.
    EXPECT_EQ(first->Json().at("speed"), 1);
}

TEST_F(ResourcesCacheTest, EmptyFileIsAParseError) {
    // This comes before the first Load of the test, so no cached copy can hide the empty file.
    Write("");
    EXPECT_THROW(Resources::Load("Configs/Tuning"), ContentError);
}

TEST_F(ResourcesCacheTest, LinkedFilesInsideTheRootAreListedAndLoadedByTheirOwnNames) {
    fs::create_directories(root / "Levels");
    // A relative link target is resolved from the link's own folder, so this one leads from Levels
    // across to Configs.
    fs::create_symlink("../Configs/Tuning.json", root / "Levels/Alias.json");
    fs::create_symlink(root / "Configs/Tuning.json", root / "Configs/Absolute.json");
    // Links appear under their own names, not their target's, and in sorted order.
    EXPECT_EQ(Resources::List(""), (std::vector<std::string>{"Configs/Absolute", "Configs/Tuning", "Levels/Alias"}));
    EXPECT_EQ(Resources::LoadAll("Levels").at(0)->Json().at("speed"), 1);
    EXPECT_EQ(Resources::Load("Configs/Absolute")->fileName, "Configs/Absolute.json");
    // Leaves the root and returns to a file that exists. Links may point through "..", but a
    // requested path may not climb out.
    EXPECT_THROW(Resources::Load("Levels/../../" + root.filename().string() + "/Configs/Tuning"), ContentError);
}

// Joins the temporary root of the cache fixture with a parameter, the kind of unusable file to put
// there.
class UnusableResource : public ResourcesCacheTest, public testing::WithParamInterface<unusable::Case> {};

TEST_P(UnusableResource, IsAContentErrorNamingTheFile) {
    // The valid file from SetUp has to go first, so that Make can put something else in its place.
    fs::remove(root / "Configs/Tuning.json");
    unusable::Make(GetParam().kind, root / "Configs/Tuning.json", CheckedFile::CONTENT_LIMIT);
    try {
        Resources::Load("Configs/Tuning");
        ADD_FAILURE() << "loaded it";
    } catch (const ContentError& error) {
        // The message must start with the file's name and then the problem text that the case
        // expects. What follows is free.
        EXPECT_EQ(std::string(error.what()).rfind("Configs/Tuning.json: " + std::string(GetParam().problem), 0), 0u)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnusableResource, testing::ValuesIn(unusable::Cases()), unusable::Name);

}  // namespace
}  // namespace engine
