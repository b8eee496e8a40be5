/*
 * Checks how the siege's wave configuration is found, validated and played. The first question put
 * to Waves picks either SiegeConfig.json from the working directory or the default resource, and
 * that choice holds until Waves::Unload. A custom file with a fault is refused as a whole, with
 * one log line naming the field, and the default is played instead. The fixture therefore gives
 * each test its own working directory and unloads the waves on both sides; a test writes its file
 * before it asks Waves anything, unless the lateness is the point.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "../UnusableFiles.h"
#include "platform/CheckedFile.h"
#include "platform/ContentError.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "siege/SiegeModeUtils.h"
#include "siege/Waves.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string CONTENT_ROOT = STATUEFALL_CONTENT_DIR;

// The smallest document that plays: three waves of three kinds, each pool with alternatives.
json Valid() {
    // Tests change single members of this document, so its values are kept distinct: delays of 20,
    // 25 and 30 and rewards of 5, 8 and 12 show which wave answered. The pool "insane" must stay,
    // because a file without it is refused. Only the first wave kind has a name, which leaves the
    // others to show how a missing one reads.
    return json::parse(R"({
      "startingConditions": {"gold": 300, "statueMaxHealth": 800, "statueHealth": 800, "units": {"miner": 2}},
      "enemyVariants": [
        {"code": "few", "variants": [{"berserker": 1}, {"archer": 1}]},
        {"code": "insane", "variants": [{"berserker": 9, "snowGiant": 2}]}
      ],
      "waveVariants": [
        {"code": "one", "name": "First", "iconCode": "minimal", "enemyVariant": "few", "delayInSeconds": 20, "rewardRunesAmount": 5},
        {"code": "two", "iconCode": "easy", "enemyVariant": "few", "delayInSeconds": 25, "rewardRunesAmount": 8},
        {"code": "three", "iconCode": "hard", "enemyVariant": "insane", "delayInSeconds": 30, "rewardRunesAmount": 12}
      ],
      "waves": [{"variant": "one"}, {"variant": "two"}, {"variant": "three"}]
    })");
}

// Runs each test in a fresh working directory, where a custom configuration may be put.
class WavesConfigTest : public testing::Test {
protected:
    // The old working directory is remembered before it is changed. The process id in the new name
    // keeps test processes that run side by side out of each other's files.
    WavesConfigTest()
        : previous(fs::current_path()),
          directory(fs::temp_directory_path() /
                    ("waves-" + std::to_string(getpid()) + "-" + testing::UnitTest::GetInstance()->current_test_info()->name())) {
        engine::Resources::SetRoot(CONTENT_ROOT);
        fs::remove_all(directory);
        // The names of parameterised tests contain a slash, as in "Test/DelayZero", so the path
        // can be more than one level deep and its parents must be created too.
        fs::create_directories(directory);
        fs::current_path(directory);
        // Drops a configuration chosen by an earlier test in this process; without this the new
        // directory would never be searched.
        Waves::Unload();
    }
    // Leaves the directory before deleting it, and unloads so that this test's waves do not reach
    // the next one.
    ~WavesConfigTest() override {
        Waves::Unload();
        fs::current_path(previous);
        fs::remove_all(directory);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before Waves looks for it.
    void WriteCustom(const std::string& text) const { std::ofstream(directory / "SiegeConfig.json") << text; }
    std::string CustomPath() const { return (directory / "SiegeConfig.json").string(); }

    fs::path previous;
    fs::path directory;
};

TEST_F(WavesConfigTest, TheDefaultHasThirtyWavesRisingInDifficultyOverEveryIcon) {
    const WavesConfig config = Waves::ReadDefaultConfig();
    ASSERT_GE(config.waves.size(), 30u);
    std::set<std::string> icons;
    double previousUnits = 0, previousReward = 0;
    for (const WavesConfig::Wave& wave : config.waves) {
        const WavesConfig::WaveVariant variant = config.GetWaveVariant(wave.variant);
        icons.insert(variant.iconCode);
        const auto pool = std::find_if(config.enemyVariants.begin(), config.enemyVariants.end(),
                                       [&](const auto& p) { return p.code == variant.enemyVariant; });
        // Must stop the test and not merely note a failure, since the pool is dereferenced just
        // below.
        ASSERT_NE(pool, config.enemyVariants.end()) << wave.variant;
        double units = 0;
        for (const WavesConfig::UnitsCount& alternative : pool->variants)
            for (const WaveUnit& unit : SiegeMode::Utils::mapDifficultyVariantToWaveUnits(alternative)) units += unit.count;
        // Difficulty is measured as the average head count over the pool's alternatives: one of 3
        // units and one of 5 average 4. The kinds of unit carry no weight, and an equal wave is
        // allowed.
        units /= static_cast<double>(pool->variants.size());
        EXPECT_GE(units, previousUnits) << "wave of kind " << wave.variant << " is easier than the one before";
        EXPECT_GE(variant.rewardRunesAmount, previousReward) << wave.variant;
        previousUnits = units;
        previousReward = variant.rewardRunesAmount;
    }
    // An exact match: each of these icons must occur, and any other one in the default fails as
    // well.
    EXPECT_EQ(icons, (std::set<std::string>{"minimal", "easy", "medium", "aboveMedium", "hard"}));
    EXPECT_EQ(config.waves.back().variant, "insane") << "the wave that repeats for ever is the hardest";
}

TEST_F(WavesConfigTest, ASpawnListKeepsTheFixedOrderAndDropsEmptyKinds) {
    WavesConfig::UnitsCount count;
    count.miner = 2;
    count.berserker = 3;
    // Miners were set first but are listed last, so the order does not come from the assignments.
    // The five kinds left at zero give no entry.
    EXPECT_EQ(SiegeMode::Utils::mapDifficultyVariantToWaveUnits(count),
              (std::vector<WaveUnit>{{UnitType::BERSERKER, 3}, {UnitType::MINER, 2}}));
    // All seven counts are 1, so this does not depend on the order in which the members are
    // declared.
    count = {1, 1, 1, 1, 1, 1, 1};
    std::vector<UnitType> order;
    for (const WaveUnit& unit : SiegeMode::Utils::mapDifficultyVariantToWaveUnits(count)) order.push_back(unit.type);
    EXPECT_EQ(order, (std::vector<UnitType>{UnitType::BERSERKER, UnitType::ARCHER, UnitType::VALKYRIE, UnitType::DRUID,
                                            UnitType::GIANT, UnitType::JOTUN, UnitType::MINER}));
}

TEST_F(WavesConfigTest, TheCursorStaysOnTheLastWaveWhileTheNumberCountsOn) {
    WriteCustom(Valid().dump());
    std::vector<int> indexes, numbers;
    for (int i = 0; i < 5; ++i) {
        // Index and number are recorded before each step. They agree up to 2; after that the index
        // stays on the last of the three waves, while the number goes on to 4.
        indexes.push_back(Waves::GetWaveIndex());
        numbers.push_back(Waves::GetWaveNumber());
        Waves::Next();
    }
    EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 2, 2}));
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Waves::GetCurrentWaveDelayInSeconds(), 30);
    Waves::Reset();
    EXPECT_EQ(Waves::GetWaveNumber(), 0);
    EXPECT_EQ(Waves::GetCurrentWaveVariantCode(), "one");
}

TEST_F(WavesConfigTest, WaveRewardsPastTheListPayLikeTheLastEntry) {
    WriteCustom(Valid().dump());
    // Waves are counted from 1 here, unlike GetWaveIndex: 1 is the first entry, and 7 lies past
    // the three entries and pays like the third.
    EXPECT_EQ(Waves::GetWaveReward(1), 5);
    EXPECT_EQ(Waves::GetWaveReward(2), 8);
    EXPECT_EQ(Waves::GetWaveReward(7), 12);
}

TEST_F(WavesConfigTest, AnUnknownWaveKindWaitsThirtySecondsPaysNothingAndDrawsFromInsane) {
    json document = Valid();
    // A wave that names an unknown kind does not make the file invalid, whereas a kind that names
    // an unknown pool does. That is why the custom file is still in use here, and why its "insane"
    // pool supplies the nine berserkers and two giants.
    document["waves"] = json::parse(R"([{"variant": "typo"}])");
    WriteCustom(document.dump());
    engine::LogCapture log;
    EXPECT_EQ(Waves::GetCurrentWaveDelayInSeconds(), 30);
    EXPECT_EQ(Waves::GetWaveIcon(), "veryHard");
    EXPECT_EQ(Waves::GetWaveReward(1), 0);
    EXPECT_EQ(Waves::GetCurrentWaveEnemies(), (std::vector<WaveUnit>{{UnitType::BERSERKER, 9}, {UnitType::GIANT, 2}}));
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), "[ERROR] Can't find wave variant 'typo'"), 1)
        << "logged once, not on every ask";
}

TEST_F(WavesConfigTest, EachWaveDrawsAnewAmongItsPoolsAlternatives) {
    WriteCustom(Valid().dump());
    // A fixed seed makes the draws repeatable. Each alternative of "few" holds a single kind, so
    // the front unit tells which was drawn; with even odds, 40 draws would miss one of the two
    // about once in 2 to the power of 39.
    engine::Random::InitState(3);
    std::set<UnitType> drawn;
    for (int i = 0; i < 40; ++i) drawn.insert(Waves::GetCurrentWaveEnemies().front().type);
    EXPECT_EQ(drawn, (std::set<UnitType>{UnitType::BERSERKER, UnitType::ARCHER}));
}

TEST_F(WavesConfigTest, TheStartingHealthIsCutToTheMaximum) {
    json document = Valid();
    // 5000 is within the range a file may give, so the value is cut to the maximum of 800 and the
    // file is not refused.
    document["startingConditions"]["statueHealth"] = 5000;
    WriteCustom(document.dump());
    EXPECT_EQ(Waves::GetStatueMaxHealth(), 800);
    EXPECT_EQ(Waves::GetStartingStatueHealth(), 800);
    EXPECT_EQ(Waves::GetStartingGold(), 300);
    EXPECT_EQ(Waves::GetStartingUnits(), (std::vector<WaveUnit>{{UnitType::MINER, 2}}));
}

TEST_F(WavesConfigTest, ACustomFileReplacesTheDefaultAsAWholeAndMembersItLacksReadAsNothing) {
    json document = Valid();
    document["unknownMember"] = 3;
    // Removes the reward of the second kind. Were the file merged with the default, a default
    // reward could show through; it must read as 0 instead.
    document["waveVariants"][1].erase("rewardRunesAmount");
    WriteCustom(document.dump());
    EXPECT_EQ(Waves::Config().waves.size(), 3u);
    EXPECT_EQ(Waves::GetWaveReward(2), 0);
    EXPECT_EQ(Waves::Config().waveVariants[1].name, "");
}

TEST_F(WavesConfigTest, WithoutACustomFileTheDefaultIsPlayedAndTheSearchLogged) {
    engine::LogCapture log;
    EXPECT_EQ(Waves::Config().waves.size(), Waves::ReadDefaultConfig().waves.size());
    EXPECT_TRUE(log.Contains("There is no custom Siege config in path " + CustomPath()));
}

TEST_F(WavesConfigTest, TheChoiceStaysForTheLifeOfTheProcess) {
    // This first question settles on the default before any custom file exists. The file written
    // next has 3 waves against the default's 30 or more, so a second search would show in the
    // count.
    const size_t defaultWaves = Waves::Config().waves.size();
    WriteCustom(Valid().dump());
    EXPECT_EQ(Waves::Config().waves.size(), defaultWaves);
}

TEST(WavesDefaultConfig, AMissingDefaultResourceIsAContentError) {
    engine::Resources::SetRoot(std::string(STATUEFALL_FIXTURES_DIR) + "/battle");
    EXPECT_THROW(Waves::ReadDefaultConfig(), engine::ContentError);
    // The resource root is shared by the whole process, so it has to be put back for the tests
    // that follow.
    engine::Resources::SetRoot(CONTENT_ROOT);
}

// ---- a custom file is outside input ----

struct HostileCase {
    const char* name;
    // Called in the test body, so a case made with Changed parses and edits its document only when
    // it runs.
    std::function<std::string()> text;
    // What the one log line says after the file's name: the field and the problem.
    std::string says;
};

std::function<std::string()> Changed(std::function<void(json&)> change) {
    return [change] {
        // Begins from a fresh document on each call, so one case's change cannot show up in
        // another.
        json document = Valid();
        change(document);
        return document.dump();
    };
}

std::function<std::string()> Text(std::string text) {
    return [text] { return text; };
}

const std::vector<HostileCase>& HostileCases() {
    // Several cases lie just past a limit: 41 units against 40, a code of 65 characters against
    // 64, 1001 waves against 1000. AWaveTooBigInAll keeps each kind within its own 60 and fails
    // only on the sum, 60 + 60 + 1 = 121. NoInsanePool also renames the reference in waveVariants,
    // so that the unknown-pool fault does not appear in its place. Positions in the messages count
    // from zero.
    static const std::vector<HostileCase> cases = {
        {"MalformedJson", Text(R"({"waves": [)"), "SiegeConfig.json: invalid JSON at line 1"},
        {"NotAnObject", Text("[1, 2]"), "expected an object"},
        {"NoStartingConditions", Changed([](json& d) { d.erase("startingConditions"); }), "startingConditions"},
        {"StatueHealthZero", Changed([](json& d) { d["startingConditions"]["statueHealth"] = 0; }),
         "startingConditions.statueHealth: must be between 1 and 1000000"},
        {"StatueMaxHealthZero", Changed([](json& d) { d["startingConditions"]["statueMaxHealth"] = 0; }),
         "startingConditions.statueMaxHealth: must be between 1 and 1000000"},
        {"StatueHealthMissing", Changed([](json& d) { d["startingConditions"].erase("statueHealth"); }),
         "startingConditions.statueHealth: must be given"},
        {"NegativeGold", Changed([](json& d) { d["startingConditions"]["gold"] = -1; }), "startingConditions.gold: must be between"},
        {"StartingArmyPastThePopulation", Changed([](json& d) { d["startingConditions"]["units"] = {{"berserker", 41}}; }),
         "startingConditions.units: counts 41 units in all, at most 40"},
        {"DelayZero", Changed([](json& d) { d["waveVariants"][1]["delayInSeconds"] = 0; }),
         "waveVariants[1].delayInSeconds: must be between 1 and 3600"},
        {"DelayNegative", Changed([](json& d) { d["waveVariants"][0]["delayInSeconds"] = -30; }),
         "waveVariants[0].delayInSeconds: must be between 1 and 3600"},
        {"DelayMissing", Changed([](json& d) { d["waveVariants"][2].erase("delayInSeconds"); }),
         "waveVariants[2].delayInSeconds: must be given"},
        {"DelayNotWhole", Changed([](json& d) { d["waveVariants"][0]["delayInSeconds"] = 2.5; }), "waveVariants[0].delayInSeconds"},
        {"RewardNegative", Changed([](json& d) { d["waveVariants"][0]["rewardRunesAmount"] = -3; }),
         "waveVariants[0].rewardRunesAmount: must be between 0 and 10000"},
        {"CountOfAMillion", Changed([](json& d) { d["enemyVariants"][0]["variants"][0]["berserker"] = 1000000; }),
         "enemyVariants[0].variants[0].berserker: must be between 0 and 60"},
        {"CountNegative", Changed([](json& d) { d["enemyVariants"][1]["variants"][0]["archer"] = -2; }),
         "enemyVariants[1].variants[0].archer: must be between 0 and 60"},
        {"CountAsText", Changed([](json& d) { d["enemyVariants"][0]["variants"][0]["berserker"] = "many"; }),
         "enemyVariants[0].variants[0].berserker"},
        {"AWaveTooBigInAll", Changed([](json& d) { d["enemyVariants"][0]["variants"][1] = {{"berserker", 60}, {"archer", 60}, {"valkyrie", 1}}; }),
         "enemyVariants[0].variants[1]: counts 121 units in all, at most 120"},
        {"AlternativeNotAnObject", Changed([](json& d) { d["enemyVariants"][0]["variants"][0] = 4; }),
         "enemyVariants[0].variants[0]: expected an object"},
        {"UnknownPool", Changed([](json& d) { d["waveVariants"][1]["enemyVariant"] = "nowhere"; }),
         "waveVariants[1].enemyVariant: names no pool of \"enemyVariants\": \"nowhere\""},
        {"EmptyPool", Changed([](json& d) { d["enemyVariants"][0]["variants"] = json::array(); }),
         "enemyVariants[0].variants: must hold at least one entry"},
        {"NoInsanePool", Changed([](json& d) { d["enemyVariants"][1]["code"] = "mad"; d["waveVariants"][2]["enemyVariant"] = "mad"; }),
         "enemyVariants: has no pool \"insane\""},
        {"NoPools", Changed([](json& d) { d.erase("enemyVariants"); }), "enemyVariants"},
        {"EmptyWaveList", Changed([](json& d) { d["waves"] = json::array(); }), "waves: must hold at least one entry"},
        {"NoWaveList", Changed([](json& d) { d.erase("waves"); }), "waves"},
        {"WaveWithoutVariant", Changed([](json& d) { d["waves"][1] = json::object(); }), "waves[1].variant"},
        {"NoWaveVariants", Changed([](json& d) { d["waveVariants"] = json::array(); }), "waveVariants: must hold at least one entry"},
        {"EmptyCode", Changed([](json& d) { d["waveVariants"][0]["code"] = ""; }), "waveVariants[0].code: must not be empty"},
        {"CodeUsedTwice", Changed([](json& d) { d["enemyVariants"][1]["code"] = "few"; }),
         "enemyVariants[1].code: \"few\" is used by an earlier entry"},
        {"CodeTooLong", Changed([](json& d) { d["waveVariants"][0]["code"] = std::string(65, 'x'); }),
         "waveVariants[0].code: is longer than 64 characters"},
        {"TooManyWaves", Changed([](json& d) { d["waves"] = json(std::vector<json>(1001, {{"variant", "one"}})); }),
         "waves: holds 1001 entries, at most 1000"},
        {"NestedTooDeep", Text("{\"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}"), "SiegeConfig.json"},
    };
    return cases;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in testing::Test a second
// time beside the fixture's own.
class HostileCustomConfig : public WavesConfigTest, public testing::WithParamInterface<HostileCase> {};

TEST_P(HostileCustomConfig, IsRefusedInOneLineNamingTheFieldAndTheDefaultIsPlayed) {
    WriteCustom(GetParam().text());
    engine::LogCapture log;
    // Equal counts show that the default is in use: it has at least 30 waves, while the document
    // the cases start from has 3.
    EXPECT_EQ(Waves::Config().waves.size(), Waves::ReadDefaultConfig().waves.size());
    std::vector<std::string> refusals;
    // Other lines may be logged too, so only the refusals are counted.
    for (const std::string& line : log.Lines())
        if (line.find("Error while reading custom Waves config") != std::string::npos) refusals.push_back(line);
    ASSERT_EQ(refusals.size(), 1u) << "one line for the whole fault";
    EXPECT_NE(refusals[0].find(CustomPath()), std::string::npos) << refusals[0];
    EXPECT_NE(refusals[0].find(GetParam().says), std::string::npos) << refusals[0];
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileCustomConfig, testing::ValuesIn(HostileCases()),
                         [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

class UnusableCustomConfig : public WavesConfigTest, public testing::WithParamInterface<unusable::Case> {};

TEST_P(UnusableCustomConfig, IsRefusedWithoutReadingItAndTheDefaultIsPlayed) {
    // Puts the unusable thing where the custom file is looked for. The size limit comes from
    // CheckedFile, so a change to it there carries over to these cases.
    unusable::Make(GetParam().kind, directory / "SiegeConfig.json", engine::CheckedFile::OVERRIDE_LIMIT);
    engine::LogCapture log;
    EXPECT_EQ(Waves::Config().waves.size(), Waves::ReadDefaultConfig().waves.size());
    EXPECT_TRUE(log.Contains("Error while reading custom Waves config"));
    EXPECT_TRUE(log.Contains(GetParam().problem));
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnusableCustomConfig, testing::ValuesIn(unusable::Cases()), unusable::Name);

}  // namespace
