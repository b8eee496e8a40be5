#pragma once
// The rating invitation's rule and the two numbers it keeps in the store: how many runs a
// player has opened, and whether the invitation was ever shown. It is due once the game was
// opened more than OPENINGS_BEFORE_ASKING times before this run and a save slot reached past
// level PROGRESS_BEFORE_ASKING, and never again after it was shown on this install.
//
// A stored count below 0 reads as 0, and counting stops at MAX_OPENINGS. Any value of
// "hasAskedToRate" but the number 0 means asked: a damaged flag must not ask a player twice.
class RateMenu {
public:
    static constexpr const char* OPENED_KEY = "NumberTimesOpenedApp";
    static constexpr const char* ASKED_KEY = "hasAskedToRate";
    static constexpr int OPENINGS_BEFORE_ASKING = 3;
    static constexpr int PROGRESS_BEFORE_ASKING = 4;
    static constexpr int MAX_OPENINGS = 1000000000;

    // Counts this run's opening and flushes the store; only the first call in a process counts.
    static void CountOpening();
    // `campaignProgress`: the highest level reached in the save slots, -1 when all are empty.
    static bool IsInvitationDue(int campaignProgress);
    // The invitation was shown; stored and flushed at once.
    static void MarkAsked();
    // A fresh process: the opening is not counted yet.
    static void Unload();

private:
    static int StoredOpenings();
    static int OpeningsBefore();

    static bool IS_FIRST_TIME_ON_GAME_MENU_THIS_SESSION;
    static int openingsBeforeThisRun;
};
