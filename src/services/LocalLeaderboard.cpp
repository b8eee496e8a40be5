/*
 * Keeps one best score per board in the store behind Save::provider() and answers callers through
 * LaterFrame. ReportScore runs the checks and then Keep, and a single problem string decides both
 * the log line and the answer. The sign-in is held only in memory, so each new object needs SignIn
 * before a report can succeed; BestScore works without it.
 */
#include "services/LocalLeaderboard.h"

#include "platform/Log.h"
#include "services/LaterFrame.h"
#include "storage/Save.h"

namespace {
// Lies outside the valid scores, so a board with nothing stored is told apart from one whose best
// is 0.
constexpr std::int32_t NONE = -1;

bool IsIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
}

void Answer(LeaderboardService::Done done, bool succeeded) {
    if (!done) return;
    // The closure owns the callback, as the caller's own is gone by the next frame. When no engine
    // runs, the callback is never called and the log line is the only trace.
    if (!LaterFrame::Run([done = std::move(done), succeeded] { done(succeeded); }))
        engine::Log::Write("[ERROR][Leaderboard] No frame loop runs to answer on; the answer is dropped");
}

// The id is cut because being too long is one of the problems reported here.
void LogFailure(const std::string& boardId, std::int32_t score, const std::string& problem) {
    engine::Log::Write("[ERROR][Leaderboard] The score " + std::to_string(score) + " on \"" + boardId.substr(0, LocalLeaderboard::ID_LIMIT) +
                       "\" was not reported: " + problem);
}
}  // namespace

void LocalLeaderboard::SignIn(Done done) {
    signedIn = true;
    Answer(std::move(done), true);
}

void LocalLeaderboard::ReportScore(const std::string& boardId, std::int32_t score, Done done) {
    std::string problem = ReportProblem(boardId, score);
    // Keep runs only after the checks pass, so an invalid id never becomes a store key and a
    // negative score never reaches the store.
    if (problem.empty() && !Keep(boardId, score)) problem = "the store could not be saved";
    if (!problem.empty()) LogFailure(boardId, score, problem);
    Answer(std::move(done), problem.empty());
}

std::optional<std::int32_t> LocalLeaderboard::BestScore(const std::string& boardId) const {
    if (!IdProblem(boardId).empty()) return std::nullopt;
    return StoredBest(boardId);
}

std::string LocalLeaderboard::IdProblem(const std::string& boardId) {
    if (boardId.empty()) return "the board id is empty";
    if (boardId.size() > ID_LIMIT) return "the board id is longer than " + std::to_string(ID_LIMIT) + " characters";
    for (char c : boardId)
        if (!IsIdCharacter(c)) return "the board id has a character other than a letter, a digit, '_', '-' or '.'";
    return {};
}

std::string LocalLeaderboard::ReportProblem(const std::string& boardId, std::int32_t score) const {
    if (!signedIn) return "the player has not signed in";
    if (score < 0) return "a score is never negative";
    return IdProblem(boardId);
}

std::optional<std::int32_t> LocalLeaderboard::StoredBest(const std::string& boardId) {
    const std::int32_t best = Save::provider().GetInt(BEST_KEY_PREFIX + boardId, NONE);
    return best >= 0 ? std::optional(best) : std::nullopt;
}

bool LocalLeaderboard::Keep(const std::string& boardId, std::int32_t score) {
    const std::optional<std::int32_t> best = StoredBest(boardId);
    // A score that does not beat the best is still a successful report, without a write: with 50
    // stored, 50 returns here and 51 is saved.
    if (best && *best >= score) return true;
    Save::provider().SetInt(BEST_KEY_PREFIX + boardId, score);
    return Save::provider().Save();
}
