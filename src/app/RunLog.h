#pragma once
// Where the run's log lines go while it lives (it is the engine's log sink): into
// statuefall.log in the data folder, and to the terminal too with --verbose; with neither they
// are dropped, so the terminal shows only what a player must act on. Each run starts the file
// afresh and keeps the previous run's as statuefall.log.1. The file never grows past its cap:
// the line that would cross it is replaced by a note saying the rest was dropped, so a run that
// repeats an error cannot fill the disk.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Log.h"

class RunLog {
public:
    static constexpr const char* FILE_NAME = "statuefall.log";
    static constexpr const char* PREVIOUS_FILE_NAME = "statuefall.log.1";
    static constexpr std::uintmax_t CAP_BYTES = 1 << 20;
    static constexpr const char* CUT_NOTE = "[Log] The log reached its size cap; the rest of this run is not kept";

    // An empty folder keeps no file. A folder that cannot be made or written to is said once
    // on stderr, and the run goes on without a file.
    RunLog(const std::filesystem::path& folder, bool copyToTerminal, std::uintmax_t capBytes = CAP_BYTES);
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

private:
    void Open(const std::filesystem::path& folder);
    void Write(const std::string& line);
    void WriteToFile(const std::string& line);

    std::ofstream file;
    std::uintmax_t written = 0;
    std::uintmax_t capBytes;
    bool full = false;
    bool copyToTerminal;
    engine::Log::Sink previous;
};
