#pragma once
// The leaderboards: the player signs in, and a result is reported to a board by its id (the ids
// are settings, RemoteTuningVariables). Every answer arrives on a later frame through the
// callback given (LaterFrame), never inside the call; a callback may be empty. A report that
// fails is logged by the service, so a caller that does not care needs no callback.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class LeaderboardService {
public:
    using Done = std::function<void(bool succeeded)>;

    virtual ~LeaderboardService() = default;

    virtual void SignIn(Done done) = 0;
    virtual bool IsSignedIn() const = 0;
    // Scores are whole numbers from 0; a board keeps the player's best.
    virtual void ReportScore(const std::string& boardId, std::int32_t score, Done done) = 0;
    // The best score the player has on the board, as far as this device knows.
    virtual std::optional<std::int32_t> BestScore(const std::string& boardId) const = 0;
};
