/*
 * Sends log lines to one process-wide sink, or to stderr when none is set. CatchStderr swaps both
 * outputs for the length of an action: the stderr descriptor goes to a temporary file and the sink
 * to a LogCapture. Both are put back before the collected lines are written out.
 */
#include "platform/Log.h"

#include <unistd.h>

#include <cstdio>
#include <memory>

namespace engine {

namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
}  // namespace

void Log::Write(std::string_view line) {
    if (CurrentSink()) {
        CurrentSink()(std::string(line));
        return;
    }
    // A string_view need not end in a null character, so the length is passed along.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

std::string Log::Format(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string result(pattern);
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string marker = "{" + std::to_string(i) + "}";
        // Resumes behind the inserted argument, so an argument "{0}" put in for {0} isn't expanded
        // again. One that contains "{1}" is, when the next argument's turn comes. Placeholders
        // without an argument stay as they are.
        for (size_t at = result.find(marker); at != std::string::npos;
             at = result.find(marker, at + arguments[i].size())) {
            result.replace(at, marker.size(), arguments[i]);
        }
    }
    return result;
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

namespace {

// Points the process's stderr at a file while it lives; the file descriptor level, so output of
// C libraries is caught as well as our own.
class StderrRedirect {
public:
    explicit StderrRedirect(std::FILE* target) {
        // Text still buffered belongs to the old target and must leave before the switch.
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        if (saved >= 0 && dup2(fileno(target), STDERR_FILENO) < 0) {
            close(saved);
            // Tells the destructor that nothing was redirected, so there is nothing to restore.
            saved = -1;
        }
    }
    ~StderrRedirect() {
        if (saved < 0) return;
        // Pushes out what is still buffered while the descriptor points at the file.
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    StderrRedirect(const StderrRedirect&) = delete;
    StderrRedirect& operator=(const StderrRedirect&) = delete;

private:
    int saved = -1;
};

// Call it once stderr is restored: without a sink, Write would otherwise append to the very file
// being read. Empty lines are dropped, and a last line without a line break is still logged.
void WriteCaughtLines(std::string_view tag, std::FILE* caught) {
    std::rewind(caught);
    std::string line;
    for (int c = std::fgetc(caught); c != EOF; c = std::fgetc(caught)) {
        if (c != '\n') {
            line.push_back(static_cast<char>(c));
            continue;
        }
        if (!line.empty()) Log::Write(std::string(tag) + " " + line);
        line.clear();
    }
    if (!line.empty()) Log::Write(std::string(tag) + " " + line);
}

}  // namespace

void Log::CatchStderr(std::string_view tag, const std::function<void()>& action) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> caught(std::tmpfile(), std::fclose);
    // Without a temporary file the action still runs, just with its output uncaught.
    if (!caught) {
        action();
        return;
    }
    std::vector<std::string> logged;
    {
        const StderrRedirect redirect(caught.get());
        LogCapture capture;
        action();
        // Copied out before the capture dies at the end of the block. If the action throws, both
        // guards still restore the outputs, but the collected lines are lost.
        logged = capture.Lines();
    }
    WriteCaughtLines(tag, caught.get());
    for (const std::string& line : logged) Write(line);
}

LogCapture::LogCapture() {
    // The sink holds `this`, so the object must stay where it is. Captures must end in reverse
    // order of their creation, as each one puts back the sink it found.
    previous = Log::SetSink([this](const std::string& line) { lines.push_back(line); });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous)); }

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
