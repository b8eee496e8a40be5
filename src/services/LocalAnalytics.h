#pragma once
// Analytics kept on the player's machine: each event is one line of JSON appended to
// analytics.jsonl in the data folder, {"event": name, "parameters": {...}, "time": UTC}, so a
// developer can read what happened across runs. Without a folder nothing is written.
//
// The file never grows past its cap: when the next line would cross it, the file becomes
// analytics.jsonl.1 (replacing the older one) and a new one starts. A file that cannot be
// written (a directory, a FIFO or a device in its place, a full disk) is logged once and the
// run goes on keeping no events; the game never waits on it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/AppendFile.h"
#include "services/AnalyticsService.h"

class LocalAnalytics : public AnalyticsService {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    static constexpr const char* PREVIOUS_FILE_NAME = "analytics.jsonl.1";
    static constexpr std::uintmax_t CAP_BYTES = 1 << 20;

    explicit LocalAnalytics(std::filesystem::path folder, std::uintmax_t capBytes = CAP_BYTES);

    using AnalyticsService::LogEvent;
    void LogEvent(std::string_view name, const Parameters& parameters) override;

private:
    void Write(const std::string& line);
    // Makes room for `bytes` more under the cap; false when the file cannot take them.
    bool MakeRoom(std::uintmax_t bytes);
    void GiveUp(std::string problem);  // a copy: the file that says it goes

    std::filesystem::path folder;
    std::uintmax_t capBytes;
    std::unique_ptr<engine::AppendFile> file;
    bool gaveUp = false;
};
