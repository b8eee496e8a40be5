// Parses a command line: the input's lines (or NUL-separated pieces) are the arguments, a final
// newline ending the last one. A rejected line is fine; an accepted one must keep the promises
// checked below, which the game's run relies on.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Broken.h"
#include "app/CommandLine.h"

namespace {

const std::set<std::string, std::less<>> FLAGS_WITH_VALUE = {
    "--level", "--scene", "--seed", "--max-seconds", "--screenshot", "--control",
    "--seconds", "--size", "--data-dir", "--content-dir"};
const std::set<std::string, std::less<>> SECONDS_FLAGS = {"--max-seconds", "--seconds"};

std::vector<std::string> Arguments(std::string_view text) {
    if (text.ends_with('\n')) text.remove_suffix(1);
    std::vector<std::string> arguments;
    if (text.empty()) return arguments;
    size_t start = 0;
    for (size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] != '\n' && text[at] != '\0') continue;
        arguments.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    return arguments;
}

// Seconds are plain decimal numbers of a finite run: "inf" never ends, and "0x10" is no
// number a player writes.
bool IsPlainSeconds(const std::string& text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value) &&
           text.find_first_of("xXpP") == std::string::npos;
}

void CheckAccepted(const std::vector<std::string>& arguments, const LaunchOptions& options) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (!FLAGS_WITH_VALUE.contains(arguments[i])) continue;
        const std::string& value = arguments[++i];
        // An empty name would silently mean "none": the flag would be dropped without a word.
        if (value.empty()) Broken("a flag's value is never empty");
        if (SECONDS_FLAGS.contains(arguments[i - 1]) && !IsPlainSeconds(value))
            Broken("seconds are a plain finite decimal number");
    }
    // A headless run has no player to steer the unit.
    if (options.headless && !options.control.empty()) Broken("--control is not taken with --headless");
    if (options.maxSeconds && !std::isfinite(*options.maxSeconds)) Broken("--max-seconds is finite");
    if (!std::isfinite(options.screenshotSeconds)) Broken("--seconds is finite");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> arguments = Arguments({reinterpret_cast<const char*>(data), size});
    LaunchOptions options;
    try {
        options = CommandLine::Parse(arguments);
    } catch (const std::invalid_argument&) {
        return 0;  // the message for the player is the expected answer to a bad flag
    }
    CheckAccepted(arguments, options);
    return 0;
}
