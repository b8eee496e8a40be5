/*
 * Takes over as the engine's log sink when built and hands the earlier sink back when destroyed;
 * in between, each line passes through Write to the file and, if asked, to stderr.
 */
#include "app/RunLog.h"

#include <cstdio>
#include <string_view>
#include <system_error>

RunLog::RunLog(const std::filesystem::path& folder, bool copyToTerminal_, std::uintmax_t capBytes_)
    : capBytes(capBytes_), copyToTerminal(copyToTerminal_) {
    if (!folder.empty()) Open(folder);
    previous = engine::Log::SetSink([this](const std::string& line) { Write(line); });
}

// The installed sink holds this, so nested RunLogs must end in reverse order.
RunLog::~RunLog() { engine::Log::SetSink(std::move(previous)); }

void RunLog::Open(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path path = folder / FILE_NAME;
    if (std::filesystem::exists(path, error)) std::filesystem::rename(path, folder / PREVIOUS_FILE_NAME, error);
    file.open(path, std::ios::out | std::ios::trunc);
    if (!file)
        std::fprintf(stderr, "statuefall: cannot write the log to '%s'; going on without it\n", path.c_str());
}

void RunLog::Write(const std::string& line) {
    WriteToFile(line);
    if (copyToTerminal) std::fprintf(stderr, "%s\n", line.c_str());
}

void RunLog::WriteToFile(const std::string& line) {
    if (!file.is_open() || full) return;
    const std::uintmax_t bytes = line.size() + 1;
    // Room for the note and its newline is held back for each line: the note takes 68 + 1 bytes,
    // so a cap of 1000 leaves 931 for lines.
    if (written + bytes + std::string_view(CUT_NOTE).size() + 1 > capBytes) {
        file << CUT_NOTE << '\n' << std::flush;
        full = true;
        return;
    }
    // Flushed line by line: the log matters most when the run ends badly.
    file << line << '\n' << std::flush;
    written += bytes;
}
