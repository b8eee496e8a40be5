/*
 * Keeps one integer in the shared store; since the best reads as at least 0, a score of 0 is never
 * written.
 */
#include "siege/SiegeRecord.h"

#include <algorithm>

#include "storage/Save.h"

int32_t SiegeRecord::GetBestWave() { return std::max(0, Save::provider().GetInt(KEY, 0)); }

bool SiegeRecord::StoreIfBeaten(int32_t score) {
    if (score <= GetBestWave()) return false;
    SaveProvider& store = Save::provider();
    store.SetInt(KEY, score);
    store.Save();
    return true;
}
