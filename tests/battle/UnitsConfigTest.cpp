/*
 * Checks which unit configuration is used, a custom UnitsConfig.json in the working directory or
 * the default resource, and what is logged when the custom one is absent or unusable. The fixture
 * starts each test in an empty directory with nothing loaded. A test that wants a custom file must
 * write it before its first GetJotunConfig, because the choice made there is kept until Unload.
 * The other suites check the JSON helpers on a small struct and the translation lookup on fixture
 * texts, and the latter points the resource root elsewhere and puts it back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../UnusableFiles.h"
#include "BattleFixture.h"
#include "battle/UnitsConfig.h"
#include "battle/UtilsJSON.h"
#include "battle/UtilsLocale.h"
#include "platform/CheckedFile.h"
#include "platform/Localization.h"
#include "platform/Log.h"

namespace {

namespace fs = std::filesystem;

// Runs each test in a fresh working directory, where a custom configuration may be put.
class UnitsConfigTest : public testing::Test {
protected:
    // The directory is named after the running test. For a parameterised test that name holds a
    // slash, as in IsLoggedAndTheDefaultTakesOver/NotJson, so create_directories has to make the
    // parent level too. Removing first clears what an aborted run left behind.
    UnitsConfigTest() : previous(fs::current_path()), directory(fs::temp_directory_path() / testing::UnitTest::GetInstance()->current_test_info()->name()) {
        engine::Resources::SetRoot(CONTENT_ROOT);
        fs::remove_all(directory);
        fs::create_directories(directory);
        fs::current_path(directory);
        Units::Config::Unload();
    }
    // Unload keeps this test's values from reaching the next one. The working directory is
    // restored before the removal, so the process is not left standing in a directory that no
    // longer exists.
    ~UnitsConfigTest() override {
        Units::Config::Unload();
        fs::current_path(previous);
        fs::remove_all(directory);
    }
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file is complete when the configuration is read.
    void WriteCustom(const std::string& text) const { std::ofstream(directory / "UnitsConfig.json") << text; }

    fs::path previous;
    fs::path directory;
};

TEST_F(UnitsConfigTest, WithoutACustomFileTheDefaultResourceIsUsedAndTheSearchLogged) {
    // The capture must exist before GetJotunConfig, since the search and its message happen during
    // that call.
    engine::LogCapture log;
    const Units::Config::UnitAttributes jotun = Units::Config::GetJotunConfig();
    const Units::Config defaults = Units::Config::GetDefaultConfig();
    EXPECT_GT(jotun.maxHealth, 0);
    EXPECT_EQ(jotun.cost, defaults.jotun.cost);
    EXPECT_FLOAT_EQ(jotun.runPower, defaults.jotun.runPower);
    EXPECT_TRUE(log.Contains("There is no custom Jotun config in path " + (directory / "UnitsConfig.json").string()));
}

TEST_F(UnitsConfigTest, ACustomFileReplacesTheDefaultAsAWhole) {
    // Both unknownKey and other have no counterpart in the configuration and are ignored; they do
    // not make the file an error.
    WriteCustom(R"({"jotun": {"cost": 7, "attackDamage": 12.5, "unknownKey": 3}, "other": 1})");
    const Units::Config::UnitAttributes jotun = Units::Config::GetJotunConfig();
    EXPECT_EQ(jotun.cost, 7);
    EXPECT_FLOAT_EQ(jotun.attackDamage, 12.5f);
    // maxHealth is not in the file, so it stays 0, while the default resource gives a value above
    // 0.
    EXPECT_FLOAT_EQ(jotun.maxHealth, 0) << "not merged with the default";
}

TEST_F(UnitsConfigTest, TheChoiceStaysForTheLifeOfTheProcess) {
    // This first call finds no file and settles on the default, whose cost is above 7. If the
    // second call read the file again, it would return exactly 7 and fail.
    EXPECT_GT(Units::Config::GetJotunConfig().cost, 7);
    WriteCustom(R"({"jotun": {"cost": 7}})");
    EXPECT_GT(Units::Config::GetJotunConfig().cost, 7) << "later changes of the file are not seen";
}

// The text is a std::string because one case is put together at run time from 200000 brackets.
struct BrokenCase {
    const char* name;
    std::string text;
};

class BrokenCustomConfig : public UnitsConfigTest, public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenCustomConfig, IsLoggedAndTheDefaultTakesOver) {
    WriteCustom(GetParam().text);
    engine::LogCapture log;
    EXPECT_EQ(Units::Config::GetJotunConfig().cost, Units::Config::GetDefaultConfig().jotun.cost);
    EXPECT_TRUE(log.Contains("Error while reading custom Jotun config in path " + (directory / "UnitsConfig.json").string()));
    EXPECT_GE(log.Lines().size(), 2u) << "followed by the error's message";
}

// Each text fails in its own way: cut short, wrong type, out of range, or nested too deeply. 3e38
// still fits in a float, so a range check has to reject it rather than the conversion. The deep
// nesting is well formed and sits under a key that is otherwise ignored, so only its depth can be
// the cause.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenCustomConfig,
                         testing::Values(BrokenCase{"NotJson", "{\"jotun\": "},
                                         BrokenCase{"WrongType", R"({"jotun": {"cost": "a lot"}})"},
                                         BrokenCase{"HugeDamage", R"({"jotun": {"attackDamage": 3e38}})"},
                                         BrokenCase{"HugeStun", R"({"jotun": {"attackStunInSeconds": 1e30}})"},
                                         BrokenCase{"NegativeCost", R"({"jotun": {"cost": -5}})"},
                                         BrokenCase{"DeepNesting", "{\"other\": " + std::string(100000, '[') +
                                                                       std::string(100000, ']') + "}"}),
                         [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

class UnusableCustomConfig : public UnitsConfigTest, public testing::WithParamInterface<unusable::Case> {};

TEST_P(UnusableCustomConfig, IsLoggedAndTheDefaultTakesOverWithoutReadingIt) {
    unusable::Make(GetParam().kind, directory / "UnitsConfig.json", engine::CheckedFile::OVERRIDE_LIMIT);
    engine::LogCapture log;
    EXPECT_EQ(Units::Config::GetJotunConfig().cost, Units::Config::GetDefaultConfig().jotun.cost);
    EXPECT_TRUE(log.Contains("Error while reading custom Jotun config in path " + (directory / "UnitsConfig.json").string()));
    // The log must also name the problem belonging to this kind, so a general failure message
    // alone is not enough.
    EXPECT_TRUE(log.Contains(GetParam().problem));
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnusableCustomConfig, testing::ValuesIn(unusable::Cases()), unusable::Name);

TEST_F(UnitsConfigTest, ADeletedWorkingDirectoryHasNoCustomFile) {
    WriteCustom(R"({"jotun": {"cost": 7}})");
    // The custom file goes together with the directory the process is standing in. This has to
    // count as having no custom file, not as a read error. The fixture's destructor still works,
    // because remove_all accepts a path that does not exist.
    fs::remove_all(directory);
    engine::LogCapture log;
    EXPECT_EQ(Units::Config::GetJotunConfig().cost, Units::Config::GetDefaultConfig().jotun.cost);
    EXPECT_TRUE(log.Contains("There is no custom Jotun config"));
}

TEST_F(UnitsConfigTest, ANumberOutOfRangeIsLoggedWithTheFileAndTheField) {
    WriteCustom(R"({"jotun": {"attackDamage": 3e38}})");
    engine::LogCapture log;
    Units::Config::GetJotunConfig();
    EXPECT_TRUE(log.Contains((directory / "UnitsConfig.json").string() + ": jotun.attackDamage: must be between 0 and 10000"));
}

TEST(UnitsDefaultConfig, AMissingDefaultResourceIsAContentError) {
    engine::Resources::SetRoot(FIXTURE_ROOT);
    // Without Unload, a default loaded by an earlier test could be returned and nothing would be
    // thrown. EXPECT_THROW rather than ASSERT_THROW lets the root be restored even when the check
    // fails.
    Units::Config::Unload();
    EXPECT_THROW(Units::Config::GetDefaultConfig(), engine::ContentError);
    engine::Resources::SetRoot(CONTENT_ROOT);
}

struct Point {
    int x = 1;
    float y = 2;
    std::string label = "none";
};
// The initial values of Point stand in for missing keys. The macro defines free functions found
// through the type's namespace, so it has to stay in the same namespace as Point.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Point, x, y, label)

TEST(UtilsJson, FillsFieldsByNameKeepsDefaultsAndIgnoresOtherKeys) {
    const Point point = Utils::JSON::Parse<Point>(R"({"y": 5.5, "z": 9})");
    EXPECT_EQ(point.x, 1);
    EXPECT_FLOAT_EQ(point.y, 5.5f);
    EXPECT_EQ(point.label, "none");
    EXPECT_THROW(Utils::JSON::Parse<Point>("{"), nlohmann::json::exception);
    EXPECT_THROW(Utils::JSON::ParseFile<Point>("/no/such/file.json"), std::runtime_error);
}

TEST(UtilsJson, StringifiesCompactOrIndented) {
    const Point point;
    // The keys come out in alphabetical order, not in the order of declaration, because
    // nlohmann::json keeps its objects sorted.
    EXPECT_EQ(Utils::JSON::Stringify(point, false), R"({"label":"none","x":1,"y":2.0})");
    const std::string pretty = Utils::JSON::Stringify(point, true);
    EXPECT_NE(pretty.find("\n    \"x\": 1"), std::string::npos) << pretty;
    EXPECT_EQ(Utils::JSON::Parse<Point>(pretty).label, "none");
}

class UtilsLocale : public testing::Test {
protected:
    // The root is switched before the language is set, so the texts are looked up among the
    // fixtures.
    UtilsLocale() {
        engine::Resources::SetRoot(FIXTURE_ROOT);
        engine::Localization::Reset();
        engine::Localization::SetLanguage("en");
    }
    ~UtilsLocale() override {
        engine::Localization::Reset();
        engine::Resources::SetRoot(CONTENT_ROOT);
    }
};

TEST_F(UtilsLocale, ReplacesOnlyPairedMarkersAndBreaksLines) {
    EXPECT_EQ(Utils::Locale::GetTranslation("Test/Greeting"), "Hello {{name}}, {{count}} left");
    // The list is read as pairs of marker and value: name becomes 3, while count has no value
    // after it, so its marker stays in the text.
    EXPECT_EQ(Utils::Locale::GetTranslation("Test/Greeting", {"name", "3", "count"}), "Hello 3, {{count}} left");
    EXPECT_EQ(Utils::Locale::GetTranslation("Test/TwoLines", {}), "first\nsecond");
    EXPECT_EQ(Utils::Locale::GetTranslation("Test/Unknown"), "Test/Unknown") << "a term without text shows itself";
}

}  // namespace
