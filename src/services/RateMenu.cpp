/*
 * Decides from two stored values when the player is invited to rate: a count of openings and an
 * asked flag. The decision uses the count as it stood before this run, so OpeningsBefore gives the
 * same answer before and after CountOpening has raised the stored number.
 */
#include "services/RateMenu.h"

#include <algorithm>

#include "storage/Save.h"

bool RateMenu::IS_FIRST_TIME_ON_GAME_MENU_THIS_SESSION = true;
int RateMenu::openingsBeforeThisRun = 0;

int RateMenu::StoredOpenings() { return std::clamp(Save::provider().GetInt(OPENED_KEY, 0), 0, MAX_OPENINGS); }

int RateMenu::OpeningsBefore() {
    // With 3 stored, CountOpening writes 4 but this still gives 3, which is not above the limit;
    // the next run gives 4 and passes.
    return IS_FIRST_TIME_ON_GAME_MENU_THIS_SESSION ? StoredOpenings() : openingsBeforeThisRun;
}

void RateMenu::CountOpening() {
    if (!IS_FIRST_TIME_ON_GAME_MENU_THIS_SESSION) return;
    openingsBeforeThisRun = StoredOpenings();
    Save::provider().SetInt(OPENED_KEY, std::min(openingsBeforeThisRun + 1, MAX_OPENINGS));
    Save::provider().Save();
    IS_FIRST_TIME_ON_GAME_MENU_THIS_SESSION = false;
}

bool RateMenu::IsInvitationDue(int campaignProgress) {
    const SaveProvider& store = Save::provider();
    // A missing key must be tested first, as the fallback of 1 would read it as asked.
    const bool asked = store.HasKey(ASKED_KEY) && store.GetInt(ASKED_KEY, 1) != 0;
    return OpeningsBefore() > OPENINGS_BEFORE_ASKING && campaignProgress > PROGRESS_BEFORE_ASKING && !asked;
}

void RateMenu::MarkAsked() {
    Save::provider().SetInt(ASKED_KEY, 1);
    Save::provider().Save();
}

void RateMenu::Unload() {
    IS_FIRST_TIME_ON_GAME_MENU_THIS_SESSION = true;
    openingsBeforeThisRun = 0;
}
