#include "platform/Log.h"

#include <cstdio>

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
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

std::string Log::Format(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string result(pattern);
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string marker = "{" + std::to_string(i) + "}";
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

LogCapture::LogCapture() {
    previous = Log::SetSink([this](const std::string& line) { lines.push_back(line); });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous)); }

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& line : lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
