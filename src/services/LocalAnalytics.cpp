/*
 * Turns each accepted event into one JSON line and appends it to a file that is opened when the
 * first line is written. LogEvent checks the event, Write opens the file and asks MakeRoom, which
 * moves a full file aside, and then the line is appended. Every file failure ends in GiveUp, whose
 * gaveUp flag stops later writes, while events that break the rules are still logged.
 */
#include "services/LocalAnalytics.h"

#include <chrono>
#include <ctime>

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace {
std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The format gives 20 characters and a terminator, so 32 bytes hold it.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

nlohmann::json ToJson(const AnalyticsService::Parameters& parameters) {
    nlohmann::json object = nlohmann::json::object();
    // Each value keeps its own type in the JSON: an integer 3 stays an integer and the text "3"
    // stays a string.
    for (const auto& [name, value] : parameters)
        std::visit([&, &name = name](const auto& v) { object[name] = v; }, value);
    return object;
}

// An indent of -1 keeps the JSON on one line, and line breaks inside texts are escaped, so one
// event is one line of the file.
std::string Line(std::string_view name, const AnalyticsService::Parameters& parameters) {
    nlohmann::json event = {{"event", name}, {"time", UtcNow()}};
    if (!parameters.empty()) event["parameters"] = ToJson(parameters);
    // A text that is not UTF-8 is written with replacement characters rather than refused.
    return event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}
}  // namespace

LocalAnalytics::LocalAnalytics(std::filesystem::path folder_, std::uintmax_t capBytes_)
    : folder(std::move(folder_)), capBytes(capBytes_) {}

void LocalAnalytics::LogEvent(std::string_view name, const Parameters& parameters) {
    if (const std::string problem = EventProblem(name, parameters); !problem.empty()) {
        engine::Log::Write("[ERROR][Analytics] An event was dropped: " + problem);
        return;
    }
    if (folder.empty() || gaveUp) return;
    Write(Line(name, parameters));
}

void LocalAnalytics::Write(const std::string& line) {
    if (!file) file = std::make_unique<engine::AppendFile>(folder / FILE_NAME);
    if (!MakeRoom(line.size())) return;
    if (!file->Append(line)) GiveUp(file->Problem());
}

bool LocalAnalytics::MakeRoom(std::uintmax_t bytes) {
    if (!file->IsOpen()) {
        GiveUp(file->Problem());
        return false;
    }
    // An empty file takes a line of any length, since moving it aside would win no room. With a
    // cap of 100 and 80 bytes written, a line of 20 still fits and one of 21 starts a new file.
    if (file->Size() == 0 || file->Size() + bytes <= capBytes) return true;
    // Lets go of the file before its name moves; the line that did not fit then goes to the new
    // file opened below.
    file.reset();
    std::error_code error;
    std::filesystem::rename(folder / FILE_NAME, folder / PREVIOUS_FILE_NAME, error);
    if (error) {
        GiveUp("cannot move it aside at its size cap: " + error.message());
        return false;
    }
    file = std::make_unique<engine::AppendFile>(folder / FILE_NAME);
    if (file->IsOpen()) return true;
    GiveUp(file->Problem());
    return false;
}

void LocalAnalytics::GiveUp(std::string problem) {
    gaveUp = true;
    file.reset();
    engine::Log::Write("[ERROR][Analytics] " + (folder / FILE_NAME).string() + ": " + problem +
                       "; the events of this run are not kept");
}
