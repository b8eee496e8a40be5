/*
 * Checks the lookup of translated text: choosing a language, listing those on disk, telling
 * subscribers about a change and filling markers in a term. Localization and Resources share their
 * state across the whole process, so the fixture sets both before a test runs. SetLanguage has
 * three outcomes: true on success, false plus an error line for a code it does not know, and a
 * ContentError for a file with bad content. In both failures the earlier language stays and no
 * subscriber is called.
 */
#include "platform/Localization.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/ContentError.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path FIXTURES = fs::path(STATUEFALL_FIXTURES_DIR) / "storage" / "content";

class LocalizationTest : public testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(FIXTURES);
        Localization::Reset();
    }
    void TearDown() override { Localization::Reset(); }
};

TEST_F(LocalizationTest, TranslatesInTheCurrentLanguage) {
    // With no language chosen the code is empty and a term translates to itself.
    EXPECT_EQ(Localization::CurrentLanguage(), "");
    EXPECT_EQ(Localization::GetTranslation("Menu/Play"), "Menu/Play");

    ASSERT_TRUE(Localization::SetLanguage("en"));
    EXPECT_EQ(Localization::CurrentLanguage(), "en");
    EXPECT_EQ(Localization::CurrentLanguageName(), "English");
    EXPECT_EQ(Localization::GetTranslation("Menu/Play"), "Play");

    ASSERT_TRUE(Localization::SetLanguage("fr"));
    EXPECT_EQ(Localization::GetTranslation("Menu/Play"), "Jouer");
    // French has no score line: the term shows through rather than English or nothing.
    EXPECT_EQ(Localization::GetTranslation("Battle/Score"), "Battle/Score");
}

TEST_F(LocalizationTest, ListsLanguagesFromTheFolder) {
    EXPECT_EQ(Localization::AvailableLanguages(), (std::vector<std::string>{"en", "fr"}));
    EXPECT_EQ(Localization::LanguageName("fr"), "Français");
    EXPECT_EQ(Localization::LanguageName("zz"), "");
}

TEST_F(LocalizationTest, UnknownLanguageIsLoggedAndKeepsTheCurrentOne) {
    ASSERT_TRUE(Localization::SetLanguage("fr"));
    int changes = 0;
    // The subscription must stay in a named variable: it ends when it is destroyed, and a
    // discarded one would leave changes at 0 for the wrong reason.
    auto subscription = Localization::OnLanguageChanged([&] { ++changes; });
    // Neither a path nor another letter case passes for a code: localization/en leads to an
    // existing name and EN differs from en only in case, yet both are unknown.
    for (const char* code : {"zz", "", "../Levels/Level3", "localization/en", "EN"}) {
        LogCapture log;
        EXPECT_FALSE(Localization::SetLanguage(code)) << code;
        EXPECT_TRUE(log.Contains("[ERROR][Localization] Unknown language \"" + std::string(code) + "\"")) << code;
        EXPECT_EQ(Localization::CurrentLanguage(), "fr");
        EXPECT_EQ(Localization::GetTranslation("Menu/Play"), "Jouer");
    }
    EXPECT_EQ(changes, 0);
}

TEST_F(LocalizationTest, SubscribersRetranslateAfterEachChange) {
    std::vector<std::string> seen;
    auto first = Localization::OnLanguageChanged([&] { seen.push_back("1:" + Localization::GetTranslation("Menu/Play")); });
    auto second = Localization::OnLanguageChanged([&] { seen.push_back("2:" + Localization::CurrentLanguage()); });

    Localization::SetLanguage("en");
    Localization::SetLanguage("en");  // no change, nothing to re-translate
    Localization::SetLanguage("fr");
    // Listeners run in the order they subscribed, and the new language is already in place when
    // they run: the first reads Play, not Menu/Play.
    EXPECT_EQ(seen, (std::vector<std::string>{"1:Play", "2:en", "1:Jouer", "2:fr"}));

    seen.clear();
    first.Unsubscribe();
    Localization::SetLanguage("en");
    EXPECT_EQ(seen, std::vector<std::string>{"2:en"});
}

TEST_F(LocalizationTest, SubscriptionEndsWithItsOwnerAndFollowsMoves) {
    int calls = 0;
    Localization::Subscription kept;
    {
        auto subscription = Localization::OnLanguageChanged([&] { ++calls; });
        // Adds 100 so that a call to the dropped listener cannot be mistaken for one to the kept
        // listener: calls would be 101 instead of 1.
        auto dropped = Localization::OnLanguageChanged([&] { calls += 100; });
        kept = std::move(subscription);
        // Moving hands the registration over, so the moved-from object no longer ends it at the
        // closing brace.
        EXPECT_FALSE(subscription.Active());
    }
    EXPECT_TRUE(kept.Active());
    Localization::SetLanguage("en");
    EXPECT_EQ(calls, 1);
}

TEST_F(LocalizationTest, ListenerMayUnsubscribeDuringTheEvent) {
    int laterCalls = 0;
    Localization::Subscription once;
    // The listener captures once by reference, so the variable has to exist before the
    // subscription is assigned to it. Removing itself during the event must not make the listener
    // after it miss its turn: later still runs for en and fr, giving 2.
    once = Localization::OnLanguageChanged([&] { once.Unsubscribe(); });
    auto later = Localization::OnLanguageChanged([&] { ++laterCalls; });
    Localization::SetLanguage("en");
    Localization::SetLanguage("fr");
    EXPECT_FALSE(once.Active());
    EXPECT_EQ(laterCalls, 2);
}

TEST_F(LocalizationTest, ReplacementsAndLineBreaks) {
    Localization::SetLanguage("en");
    struct Case { const char* term; std::vector<std::string> replacements; const char* expected; };
    for (const Case& c : {
             Case{"Shop/Need", {"count", "3"}, "You need 3 more gems"},
             Case{"Battle/Score", {"name", "Ann", "score", "12"}, "Ann scored 12\nBest: 12"},
             // The trailing key has no value: its marker stays.
             Case{"Battle/Score", {"score", "7", "name"}, "{{name}} scored 7\nBest: 7"},
             // Pairs apply in order: a later pair also fills a marker an earlier value brought in...
             Case{"Battle/Score", {"name", "{{score}}", "score", "1"}, "1 scored 1\nBest: 1"},
             // ...but a value is never expanded by its own pair.
             Case{"Shop/Need", {"count", "{{count}}"}, "You need {{count}} more gems"},
             Case{"Battle/Score", {}, "{{name}} scored {{score}}\nBest: {{score}}"},
             Case{"Missing/{{n}}<br>", {"n", "5"}, "Missing/5\n"},
         }) {
        EXPECT_EQ(Localization::GetTranslation(c.term, c.replacements), c.expected) << c.term;
    }
    // Without a replacement list the text comes back as stored, with its br tag, while even an
    // empty list turns that tag into a line break.
    EXPECT_EQ(Localization::GetTranslation("Battle/Score"), "{{name}} scored {{score}}<br>Best: {{score}}");
}

TEST_F(LocalizationTest, ShippedEnglishTermsLoad) {
    Resources::SetRoot(STATUEFALL_CONTENT_DIR);
    ASSERT_TRUE(Localization::SetLanguage("en"));
    EXPECT_EQ(Localization::CurrentLanguageName(), "English");
    EXPECT_EQ(Localization::GetTranslation("Menu/Play"), "Play");
    Resources::SetRoot(FIXTURES);
}

// Works on a private copy of the localization folder, so a test can add broken or odd files
// without touching the shared fixtures.
class LocalizationContentTest : public LocalizationTest {
protected:
    fs::path root = fs::temp_directory_path() /
                    ("statuefall-LocalizationTest-" + std::to_string(::getpid()) + "-" +
                     testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root / "localization");
        fs::copy_file(FIXTURES / "localization/en.json", root / "localization/en.json");
        LocalizationTest::SetUp();
        // Has to follow the base SetUp, which points Resources at the shared fixtures.
        Resources::SetRoot(root);
    }
    void TearDown() override {
        LocalizationTest::TearDown();
        Resources::SetRoot(FIXTURES);
        fs::remove_all(root);
    }
    void WriteLanguage(const std::string& code, const std::string& text) {
        std::ofstream(root / "localization" / (code + ".json")) << text;
    }
};

TEST_F(LocalizationContentTest, MalformedTermsFileIsContentErrorAndKeepsTheLanguage) {
    struct Case { const char* text; const char* message; };
    // The last text stops being JSON at its 35th character: the bracket opened at 34 is followed
    // by a brace. Only the start of the message is compared, since more text follows the column.
    for (Case c : {Case{R"({"language": "Deutsch", "terms": {"Menu/Play": 4}})",
                        "localization/de.json: terms.Menu/Play: expected a string, got number"},
                   Case{R"({"language": "Deutsch"})", "localization/de.json: terms: required field is missing"},
                   Case{R"({"terms": {}})", "localization/de.json: language: required field is missing"},
                   Case{R"({"language": "Deutsch", "terms": [})",
                        "localization/de.json: invalid JSON at line 1, column 35: "}}) {
        Resources::SetRoot(root);  // forget the previous case's cached file
        ASSERT_TRUE(Localization::SetLanguage("en"));
        WriteLanguage("de", c.text);
        int changes = 0;
        auto subscription = Localization::OnLanguageChanged([&] { ++changes; });
        try {
            Localization::SetLanguage("de");
            // Reached only if nothing was thrown; ADD_FAILURE records it and lets the remaining
            // cases run.
            ADD_FAILURE() << "expected a ContentError for " << c.text;
        } catch (const ContentError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
        }
        EXPECT_EQ(Localization::CurrentLanguage(), "en");
        EXPECT_EQ(Localization::GetTranslation("Menu/Play"), "Play");
        EXPECT_EQ(changes, 0);
    }
}

TEST_F(LocalizationContentTest, OnlyPlainFileNamesAreLanguages) {
    WriteLanguage("pt-BR", R"({"language": "Português", "terms": {}})");
    fs::create_directories(root / "localization/old");
    std::ofstream(root / "localization/old/xx.json") << R"({"language": "Old", "terms": {}})";
    std::ofstream(root / "localization/notes.txt") << "not a language";
    // The code keeps the hyphen and case of its file name; a nested json file and a txt file are
    // left out.
    EXPECT_EQ(Localization::AvailableLanguages(), (std::vector<std::string>{"en", "pt-BR"}));
    LogCapture log;
    // The file old/xx.json exists and is well formed, so only its place in a subfolder rules it
    // out.
    EXPECT_FALSE(Localization::SetLanguage("old/xx"));
    EXPECT_TRUE(Localization::SetLanguage("pt-BR"));
}

}  // namespace
}  // namespace engine
