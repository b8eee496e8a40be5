/*
 * Holds the repository's src tree to the layer table in its architecture document, and tests the
 * checker itself on small trees. The parameterised cases write a tree that keeps the rules to a
 * temporary folder, confirm that it passes, add one offending file or folder and expect exactly
 * one breach. Further tests cover a row whose folder is missing and a document without usable
 * rows. The trees are real folders because LayerRules walks the file system.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "LayerRules.h"

namespace fs = std::filesystem;

namespace {

// The repository: the fixtures folder is tests/fixtures.
const fs::path ROOT = fs::path(STATUEFALL_FIXTURES_DIR).parent_path().parent_path();

// A file that cannot be opened reads as an empty string, so a missing document surfaces as
// ReadTable's exception about the absent section.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(Layers, EverySourceUnderSrcKeepsToTheDocumentedLayers) {
    const LayerRules rules(LayerRules::ReadTable(ReadFile(ROOT / "docs/architecture.md")));
    const std::vector<std::string> breaches = rules.Check(ROOT / "src");
    EXPECT_TRUE(breaches.empty()) << Joined(breaches);
}

// ---- the checker on a small tree ----

const char* const FIXTURE_DOC = R"(# Fixture

## Layers

| layer | folders | holds |
|---|---|---|
| 0 | `platform/` | the engine |
| 1 | `low/`, `side/` | records |
| 2 | `high/core/` | a service the records' users share |
| 3 | `high/`, `later/` (planned) | screens |

## Next section

| 9 | `ignored/` | rows outside the section do not count |
)";

// A tree that keeps every rule: own folder, lower layers, a folder's own core, the standard
// library, and the engine libraries inside platform/.
const std::map<std::string, std::string> CLEAN_TREE = {
    {"platform/Engine.h", "#include <SDL.h>\n#include <box2d/box2d.h>\n"},
    {"platform/audio/Mixer.cpp", "#include \"platform/Engine.h\"\n#include <cairo.h>\n"},
    {"low/Record.h", "#include <vector>\n#include \"platform/Engine.h\"\n"},
    {"side/Other.h", "#include \"platform/Engine.h\"\n"},
    {"high/core/Service.h", "#include \"low/Record.h\"\n"},
    {"high/Screen.cpp", "#include \"Screen.h\"\n#include \"high/core/Service.h\"\n#include \"low/Record.h\"\n"},
};

struct BreachCase {
    const char* name;
    // Relative to the tree; a path ending in "/" adds just a folder.
    std::string file;
    std::string content;
    std::string expected;  // the one breach reported, in part
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const BreachCase& c, std::ostream* os) { *os << c.name; }

class LayerBreach : public testing::TestWithParam<BreachCase> {
protected:
    void SetUp() override {
        // The case name in the path keeps cases apart when they run at the same time.
        src = fs::temp_directory_path() / ("statuefall_layers_" + std::string(GetParam().name));
        // Files left by an interrupted run would add breaches to the tree, so it starts empty.
        fs::remove_all(src);
        for (const auto& [file, content] : CLEAN_TREE) Write(file, content);
    }
    void TearDown() override { fs::remove_all(src); }

    void Write(const std::string& file, const std::string& content) const {
        // For "stray/" the parent path is the folder itself, so it is created here; the stream
        // below then fails to open and writes nothing.
        fs::create_directories((src / file).parent_path());
        std::ofstream(src / file) << content;
    }

    fs::path src;
};

TEST_P(LayerBreach, IsReportedWithItsFileAndLine) {
    const LayerRules rules(LayerRules::ReadTable(FIXTURE_DOC));
    // Passing first proves that the breach found later comes from the added file alone.
    ASSERT_TRUE(rules.Check(src).empty()) << "the clean tree: " << Joined(rules.Check(src));
    if (!GetParam().file.empty()) Write(GetParam().file, GetParam().content);
    const std::vector<std::string> breaches = rules.Check(src);
    ASSERT_EQ(breaches.size(), 1u) << Joined(breaches);
    // A substring match: the explanation in brackets at the end of an include breach is not
    // compared.
    EXPECT_NE(breaches.front().find(GetParam().expected), std::string::npos) << breaches.front();
}

INSTANTIATE_TEST_SUITE_P(
    Trees, LayerBreach,
    testing::Values(
        BreachCase{"IncludeOfAHigherLayer", "low/Up.cpp", "// reaches up\n#include \"high/Screen.h\"\n",
                   "low/Up.cpp:2: #include \"high/Screen.h\""},
        BreachCase{"IncludeOfAFolderOfTheSameLayer", "low/Across.cpp", "#include \"side/Other.h\"\n",
                   "low/Across.cpp:1: #include \"side/Other.h\""},
        BreachCase{"CoreIncludingTheRestOfItsSubsystem", "high/core/Back.cpp", "#include \"high/Screen.h\"\n",
                   "high/core/Back.cpp:1: #include \"high/Screen.h\""},
        BreachCase{"IncludeOfAFolderOutsideTheTable", "high/Stray.cpp", "#include \"elsewhere/Thing.h\"\n",
                   "high/Stray.cpp:1: #include \"elsewhere/Thing.h\""},
        BreachCase{"EngineLibraryOutsidePlatform", "high/Draw.cpp", "#include <vector>\n#include <cairo.h>\n",
                   "high/Draw.cpp:2: #include <cairo.h>"},
        BreachCase{"PlatformIncludingTheGame", "platform/Knows.cpp", "#include \"low/Record.h\"\n",
                   "platform/Knows.cpp:1: #include \"low/Record.h\""},
        BreachCase{"SourceFolderOutsideTheTable", "stray/", "", "stray/: not covered"},
        BreachCase{"PlannedFolderThatExists", "later/Built.h", "", "later/: marked planned but exists"}),
    [](const testing::TestParamInfo<BreachCase>& info) { return std::string(info.param.name); });

TEST(LayerTable, ARowNamingAMissingFolderMustBeMarkedPlanned) {
    const fs::path src = fs::temp_directory_path() / "statuefall_layers_missing_row";
    fs::remove_all(src);
    fs::create_directories(src / "platform");
    const LayerRules rules(LayerRules::ReadTable("## Layers\n| 0 | `platform/` | |\n| 1 | `gone/` | |\n"));
    const std::vector<std::string> breaches = rules.Check(src);
    // Removed before the assertions, because a failing ASSERT leaves the test at once and would
    // keep the folder on disk.
    fs::remove_all(src);
    ASSERT_EQ(breaches.size(), 1u) << Joined(breaches);
    EXPECT_NE(breaches.front().find("gone/: in the table but missing"), std::string::npos);
}

TEST(LayerTable, ADocWithoutTheSectionOrItsRowsIsRefused) {
    EXPECT_THROW(LayerRules::ReadTable("# Nothing here\n"), std::runtime_error);
    // The only row stands after the next heading, outside the section, so no rows are found and
    // ReadTable throws.
    EXPECT_THROW(LayerRules::ReadTable("## Layers\nNo table.\n## Next\n| 0 | `platform/` | |\n"), std::runtime_error);
}

}  // namespace
