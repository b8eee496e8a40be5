/*
 * Feeds argument lists to CommandLine::Parse and checks either the LaunchOptions that come back or
 * the message of the std::invalid_argument it throws. The accepting tests cover the values the
 * flags set, what holds when a flag is absent, and the edges of the number ranges. The refusals
 * sit in one table, whose rows pair an argument list with a piece of text the message must
 * contain. The tests share no state, so a new flag needs an accepting check and rows for its bad
 * values.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/CommandLine.h"
#include "campaign/core/CampaignData.h"

namespace {

// Lets a test write the arguments as a braced list. The list begins with the first flag, without
// the program name that argv would carry. A refusal leaves here as an exception, so it fails a
// test that does not catch it.
LaunchOptions Parse(std::vector<std::string> args) { return CommandLine::Parse(args); }

TEST(CommandLineTest, ReadsEveryFlag) {
    LaunchOptions o = Parse({"--level", "Siege/Siege", "--headless", "--autopilot", "--seed", "42",
                             "--max-seconds", "90.5", "--data-dir", "/tmp/x", "--content-dir", "c"});
    EXPECT_EQ(o.level, "Siege/Siege");
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.autopilot);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_DOUBLE_EQ(*o.maxSeconds, 90.5);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.contentDir, "c");
}

TEST(CommandLineTest, DifficultyNamesReadInAnyCase) {
    EXPECT_FALSE(Parse({"--level", "Test/Standard"}).difficulty.has_value()) << "the slot's own unless asked";
    // One name as the usage spells it, one in lower case and one in capitals, so a comparison that
    // minds case fails on at least one of them.
    const std::pair<const char*, int> names[] = {{"Normal", CampaignData::NORMAL}, {"hard", CampaignData::HARD},
                                                 {"INSANE", CampaignData::INSANE}};
    for (const auto& [name, difficulty] : names)
        EXPECT_EQ(Parse({"--level", "Test/Standard", "--difficulty", name}).difficulty, difficulty) << name;
}

TEST(CommandLineTest, DevAndVerboseAreOffUnlessGiven) {
    const LaunchOptions plain = Parse({"--level", "Test/Standard"});
    EXPECT_FALSE(plain.dev) << "a player's run has no development keys";
    EXPECT_FALSE(plain.verbose);
    // The two switches stand on either side of --level and its value, which shows that --dev does
    // not swallow the argument after it and that a switch may come last.
    const LaunchOptions both = Parse({"--dev", "--level", "Test/Standard", "--verbose"});
    EXPECT_TRUE(both.dev);
    EXPECT_TRUE(both.verbose);
    EXPECT_EQ(both.level, "Test/Standard");
}

TEST(CommandLineTest, ItemsAreADevelopmentCheatWithCountsByName) {
    const LaunchOptions o = Parse({"--dev", "--items", "OSSILAR_RAIN=2,STATUE_TURRET=0,THE_ELITE=999"});
    // The whole map is compared, so a surplus entry fails as well as a missing one. A count of 0
    // must stay as an entry of its own instead of being dropped, and 999 is the highest count
    // accepted; 1000 is refused in the table of bad flags.
    const std::map<ShopData::Item, int> expected = {
        {ShopData::Item::OSSILAR_RAIN, 2}, {ShopData::Item::STATUE_TURRET, 0}, {ShopData::Item::THE_ELITE, 999}};
    EXPECT_EQ(o.items, expected);
    EXPECT_TRUE(Parse({"--level", "Test/Standard"}).items.empty()) << "a fresh store by default";
}

TEST(CommandLineTest, HelpListsTheDevFlagsAndTheDataFolder) {
    for (const char* flag : {"--dev", "--verbose", "--data-dir", "--items", "--press", "--key"})
        EXPECT_NE(CommandLine::Usage().find(flag), std::string::npos) << flag;
}

TEST(CommandLineTest, AKeyIsALetterOrADigitInEitherCase) {
    EXPECT_EQ(Parse({"--dev", "--key", "b"}).key, engine::Key::B);
    EXPECT_EQ(Parse({"--dev", "--key", "Z"}).key, engine::Key::Z);
    EXPECT_EQ(Parse({"--dev", "--key", "0"}).key, engine::Key::ALPHA0);
    EXPECT_EQ(Parse({"--dev", "--key", "9"}).key, engine::Key::ALPHA9);
    // Without --key the option holds no key, which the game can tell apart from a real one.
    EXPECT_FALSE(Parse({"--dev"}).key);
}

// Both ends belong to the range: 0 is accepted, and so is 86400, which is 24 * 3600. The first
// whole second past it, 86401, is among the refusals below.
TEST(CommandLineTest, SecondsAreDecimalFromZeroToADay) {
    EXPECT_DOUBLE_EQ(*Parse({"--headless", "--max-seconds", "0"}).maxSeconds, 0);
    EXPECT_DOUBLE_EQ(*Parse({"--headless", "--max-seconds", "86400"}).maxSeconds, CommandLine::MAX_SECONDS);
    EXPECT_DOUBLE_EQ(Parse({"--screenshot", "a.png", "--seconds", "0.25"}).screenshotSeconds, 0.25);
}

TEST(CommandLineTest, ScreenshotTakesItsTime) {
    LaunchOptions o = Parse({"--scene", "Sandbox", "--screenshot", "out.png", "--seconds", "2"});
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_DOUBLE_EQ(o.screenshotSeconds, 2);
}

TEST(CommandLineTest, SizeGivesTheWindowOrScreenshotItsPixels) {
    EXPECT_FALSE(Parse({"--screenshot", "out.png"}).size.has_value()) << "1280x720 unless asked";
    const LaunchOptions o = Parse({"--screenshot", "out.png", "--size", "2340x1080"});
    ASSERT_TRUE(o.size.has_value());
    EXPECT_EQ(o.size->width, 2340);
    EXPECT_EQ(o.size->height, 1080);
    EXPECT_NE(CommandLine::Usage().find("--size WxH"), std::string::npos);
}

// An argument list that must be refused, and a part of the message that shows it was refused for
// the right reason.
struct BadCase {
    std::vector<std::string> args;
    std::string mentions;
};

TEST(CommandLineTest, BadFlagsSayWhatIsWrong) {
    // The expected text pins down which check speaks. A word with two dashes is no value, so
    // --level followed by --headless lacks one, while -1280x720 with its single dash gets as far
    // as the size check. A width of 100 is well formed but out of range, whereas 99999999999 is
    // reported as malformed. Rows about another rule carry the flags that rule needs, such as
    // --dev before a bad item, or an earlier complaint would hide the one under test.
    const BadCase cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"--level"}, "--level needs a value"},
        {{"--level", "--headless"}, "--level needs a value"},
        {{"--seed", "-3"}, "--seed"},
        {{"--seed", "12abc"}, "12abc"},
        {{"--max-seconds", "soon"}, "soon"},
        {{"--max-seconds", "-1"}, "--max-seconds"},
        {{"--level", "Level1", "--scene", "Map"}, "together"},
        {{"--headless", "--screenshot", "a.png"}, "--screenshot"},
        {{"--dev=1"}, "--dev=1"},
        {{"--size", "1280"}, "'1280'"},
        {{"--size", "1280x"}, "WIDTHxHEIGHT"},
        {{"--size", "x720"}, "WIDTHxHEIGHT"},
        {{"--size", "1280x720x2"}, "1280x720x2"},
        {{"--size", "-1280x720"}, "WIDTHxHEIGHT"},
        {{"--size", "100x720"}, "120 to 7680"},
        {{"--size", "1280x9000"}, "120 to 7680"},
        {{"--size", "99999999999x720"}, "WIDTHxHEIGHT"},
        {{"--headless", "--size", "960x720"}, "headless"},
        {{"--headless", "--max-seconds", "inf"}, "'inf'"},
        {{"--headless", "--max-seconds", "nan"}, "'nan'"},
        {{"--headless", "--max-seconds", "0x10"}, "'0x10'"},
        {{"--headless", "--max-seconds", "1e3"}, "'1e3'"},
        {{"--headless", "--max-seconds", "86401"}, "0 to 86400"},
        {{"--headless", "--max-seconds", "1."}, "'1.'"},
        {{"--headless", "--max-seconds", ""}, "--max-seconds needs a value"},
        {{"--screenshot", "a.png", "--seconds", "inf"}, "--seconds"},
        {{"--screenshot", "a.png", "--seconds", "1e400"}, "'1e400'"},
        {{"--level", ""}, "--level needs a value"},
        {{"--scene", ""}, "--scene needs a value"},
        {{"--screenshot", ""}, "--screenshot needs a value"},
        {{"--control", ""}, "--control needs a value"},
        {{"--data-dir", ""}, "--data-dir needs a value"},
        {{"--content-dir", ""}, "--content-dir needs a value"},
        {{"--headless", "--control", "BERSERKER"}, "--control"},
        {{"--level", "Test/Standard", "--difficulty", "Easy"}, "Normal, Hard or Insane, not 'Easy'"},
        {{"--level", "Test/Standard", "--difficulty", "1"}, "not '1'"},
        {{"--level", "Test/Standard", "--difficulty"}, "--difficulty needs a value"},
        {{"--difficulty", "Hard"}, "give --level too"},
        {{"--items", "OSSILAR_RAIN=1"}, "needs --dev"},
        {{"--dev", "--items", "DRAGON=1"}, "'DRAGON'"},
        {{"--dev", "--items", "OSSILAR_RAIN"}, "NAME=COUNT"},
        {{"--dev", "--items", "OSSILAR_RAIN=1,"}, "NAME=COUNT"},
        {{"--dev", "--items", "OSSILAR_RAIN=-1"}, "0 to 999"},
        {{"--dev", "--items", "OSSILAR_RAIN=1000"}, "0 to 999"},
        {{"--dev", "--items", "OSSILAR_RAIN=2x"}, "0 to 999"},
        {{"--dev", "--items", "OSSILAR_RAIN=99999999999"}, "0 to 999"},
        {{"--dev", "--items", ""}, "--items needs a value"},
        {{"--level", "Test/Standard", "--press", "Hud/Item Bar/Row/Shop"}, "needs --dev"},
        {{"--dev", "--headless", "--press", "Hud/Item Bar/Row/Shop"}, "leave out --headless"},
        {{"--scene", "Shop", "--key", "B"}, "needs --dev"},
        {{"--dev", "--headless", "--key", "B"}, "leave out --headless"},
        {{"--dev", "--key", "BB"}, "one letter or digit, not 'BB'"},
        {{"--dev", "--key", "!"}, "not '!'"},
        {{"--dev", "--key", ""}, "--key needs a value"},
    };
    for (const BadCase& c : cases) {
        // An accepted row and a wrong message are both recorded without leaving the loop, so one
        // run reports on the rows after it too. An exception of another type is not caught here
        // and ends the test as a failure.
        try {
            Parse(c.args);
            ADD_FAILURE() << "accepted " << c.args[0];
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

}  // namespace
