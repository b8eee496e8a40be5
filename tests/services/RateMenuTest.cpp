/*
 * Exercises the invitation to rate the game, which depends on a saved count of openings, a saved
 * mark that it was asked, and the campaign progress. RunShowsInvitation plays one run by reopening
 * the store, counting the opening, and marking the invitation as asked when it is due. The tests
 * chain such runs on one folder, or plant raw values there and look at how they load.
 */
#include "services/RateMenu.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>

#include "../CaseNames.h"
#include "../FreshSaves.h"
#include "storage/Save.h"

namespace {

namespace fs = std::filesystem;

class RateMenuTest : public testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("statuefall-RateMenuTest-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(folder);
        fresh_saves::Use(folder);
    }
    void TearDown() override {
        // Moves the store off the folder before the folder is removed.
        fresh_saves::Use();
        fs::remove_all(folder);
    }
    // One run of the game that reaches the main menu: a new process on the same saves.
    bool RunShowsInvitation(int campaignProgress) {
        // Reopening the store also lets CountOpening count again, as it counts once per process.
        // The count comes before the question, so the fifth run already sees 5.
        fresh_saves::Use(folder);
        RateMenu::CountOpening();
        if (!RateMenu::IsInvitationDue(campaignProgress)) return false;
        RateMenu::MarkAsked();
        return true;
    }
};

TEST_F(RateMenuTest, TheInvitationComesOnTheFifthRunAtTheEarliestAndOnlyOnce) {
    std::vector<int> shownOnRuns;
    for (int run = 1; run <= 8; ++run)
        if (RunShowsInvitation(5)) shownOnRuns.push_back(run);
    EXPECT_EQ(shownOnRuns, std::vector<int>{5});
    // Openings are still counted after the invitation was shown, so eight runs give 8.
    EXPECT_EQ(Save::provider().GetInt(RateMenu::OPENED_KEY), 8);
    EXPECT_EQ(Save::provider().GetInt(RateMenu::ASKED_KEY), 1);
}

// Six runs at progress 4 and one at -1 take the count past five without showing anything. A
// refusal does not use the invitation up: the eighth run, at progress 5, shows it.
TEST_F(RateMenuTest, ItWaitsForASaveSlotPastLevelFour) {
    for (int run = 1; run <= 6; ++run) EXPECT_FALSE(RunShowsInvitation(4)) << "run " << run;
    EXPECT_FALSE(RunShowsInvitation(-1)) << "every slot empty";
    EXPECT_TRUE(RunShowsInvitation(5));
}

TEST_F(RateMenuTest, OneProcessCountsOneOpening) {
    RateMenu::CountOpening();
    RateMenu::CountOpening();
    EXPECT_EQ(Save::provider().GetInt(RateMenu::OPENED_KEY), 1);
    // The test never calls Save itself, so the 1 read back after reopening was written by
    // CountOpening.
    fresh_saves::Use(folder);
    EXPECT_EQ(Save::provider().GetInt(RateMenu::OPENED_KEY), 1) << "flushed at once";
}

struct StoredCase {
    const char* name;
    std::function<void(SaveProvider&)> store;
    // The count after one more opening on top of what was stored.
    int openedAfter;
    bool due;  // with progress 5
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class StoredCounters : public RateMenuTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredCounters, LoadAsTheNearestValidValue) {
    GetParam().store(Save::provider());
    // Saved and reopened so that the planted values are loaded from the folder as a later run
    // would find them.
    Save::provider().Save();
    fresh_saves::Use(folder);
    RateMenu::CountOpening();
    EXPECT_EQ(Save::provider().GetInt(RateMenu::OPENED_KEY), GetParam().openedAfter);
    EXPECT_EQ(RateMenu::IsInvitationDue(5), GetParam().due);
}

void Opened(SaveProvider& s, int count) { s.SetInt(RateMenu::OPENED_KEY, count); }

// A count that is negative or not an integer starts from 0, so one opening gives 1. INT_MAX ends
// at MAX_OPENINGS and does not overflow. For the mark, only an absent key or the integer 0 means
// not yet asked: with 9 openings stored, text "0" or a float 0 still blocks the invitation on the
// tenth.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredCounters,
    testing::Values(
        StoredCase{"Fresh", [](SaveProvider&) {}, 1, false},
        StoredCase{"NegativeCount", [](SaveProvider& s) { Opened(s, -5); }, 1, false},
        StoredCase{"LargestCount", [](SaveProvider& s) { Opened(s, INT_MAX); }, RateMenu::MAX_OPENINGS, true},
        StoredCase{"CountAsText", [](SaveProvider& s) { s.SetString(RateMenu::OPENED_KEY, "9"); }, 1, false},
        StoredCase{"AskedZero", [](SaveProvider& s) { Opened(s, 9), s.SetInt(RateMenu::ASKED_KEY, 0); }, 10, true},
        StoredCase{"AskedOne", [](SaveProvider& s) { Opened(s, 9), s.SetInt(RateMenu::ASKED_KEY, 1); }, 10, false},
        StoredCase{"AskedOtherNumber", [](SaveProvider& s) { Opened(s, 9), s.SetInt(RateMenu::ASKED_KEY, -3); }, 10, false},
        StoredCase{"AskedAsText", [](SaveProvider& s) { Opened(s, 9), s.SetString(RateMenu::ASKED_KEY, "0"); }, 10, false},
        StoredCase{"AskedAsFloat", [](SaveProvider& s) { Opened(s, 9), s.SetFloat(RateMenu::ASKED_KEY, 0); }, 10, false}),
    casenames::ByName);

}  // namespace
