#pragma once
// The leaderboards kept on this device: signing in always succeeds, and each board
// keeps the player's best score in the store under BEST_KEY_PREFIX + board id, raised only by
// a better score and flushed at once. A report fails (logged, callback told) before signing in,
// for a board id that is no id (empty, over ID_LIMIT characters, or other than letters, digits,
// '_', '-' and '.'), for a negative score, or when the store cannot be saved. A stored best
// that is not a whole number from 0 counts as none.
#include "services/LeaderboardService.h"

class LocalLeaderboard : public LeaderboardService {
public:
    static constexpr const char* BEST_KEY_PREFIX = "leaderboardBest.";
    static constexpr size_t ID_LIMIT = 100;

    void SignIn(Done done) override;
    bool IsSignedIn() const override { return signedIn; }
    void ReportScore(const std::string& boardId, std::int32_t score, Done done) override;
    std::optional<std::int32_t> BestScore(const std::string& boardId) const override;

private:
    // Why `boardId` cannot name a board; empty when it can.
    static std::string IdProblem(const std::string& boardId);
    std::string ReportProblem(const std::string& boardId, std::int32_t score) const;
    static std::optional<std::int32_t> StoredBest(const std::string& boardId);
    // Keeps the score when it beats the stored best; false when the store could not be saved.
    static bool Keep(const std::string& boardId, std::int32_t score);

    bool signedIn = false;
};
