#pragma once
// The best result of the waves mode, kept on the device under "siege_best_wave" in the one
// store. Only a result that beats it is written; an equal one leaves it alone. A stored value
// below 0 (edited by hand) reads as 0, one of another type as absent.
#include <cstdint>

class SiegeRecord {
public:
    static constexpr const char* KEY = "siege_best_wave";

    static int32_t GetBestWave();
    // Stores the score when it beats the best and says whether it did.
    static bool StoreIfBeaten(int32_t score);
};
