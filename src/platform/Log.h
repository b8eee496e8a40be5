#pragma once
// Tagged log lines ("[Game] ...", "[ERROR][Save] ..."). The tag is part of the text, as the
// game writes it. Tests install a sink to read what was written.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    using Sink = std::function<void(const std::string& line)>;

    static void Write(std::string_view line);
    // Replaces numbered placeholders "{0}", "{1}", ... with the arguments.
    static std::string Format(std::string_view pattern, const std::vector<std::string>& arguments);
    // Installs a sink and returns the previous one; an empty sink restores stderr.
    static Sink SetSink(Sink sink);
    // Runs `action` with the process's standard error caught, then logs each line it printed
    // after `tag`, followed by the lines the action logged itself. Libraries that talk on
    // stderr (alsa-lib probing for a sound card) then speak in the log, not on the terminal.
    static void CatchStderr(std::string_view tag, const std::function<void()>& action);
};

// Collects every line written while it lives; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::string>& Lines() const { return lines; }
    bool Contains(std::string_view fragment) const;

private:
    std::vector<std::string> lines;
    Log::Sink previous;
};

}  // namespace engine
