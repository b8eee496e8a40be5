#pragma once
// Where the game's analytics events go: a name with optional parameters. Sending an event
// never fails and never waits, whatever the service does with it: a battle must not notice.
// Names keep to what online analytics services take (up to NAME_LIMIT letters, digits and '_',
// beginning with a letter; at most PARAMETER_LIMIT parameters with such names, texts up to
// TEXT_LIMIT bytes), so an event that works locally works online too; every service drops an
// event that breaks these rules, with a log line that says why.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

class AnalyticsService {
public:
    using Parameter = std::variant<std::int64_t, double, std::string>;
    using Parameters = std::map<std::string, Parameter, std::less<>>;

    static constexpr size_t NAME_LIMIT = 40;
    static constexpr size_t PARAMETER_LIMIT = 25;
    static constexpr size_t TEXT_LIMIT = 100;

    virtual ~AnalyticsService() = default;

    virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
    void LogEvent(std::string_view name) { LogEvent(name, {}); }

    // What breaks the rules above ("the name ... is longer than 40 characters"); empty when
    // the event may be sent.
    static std::string EventProblem(std::string_view name, const Parameters& parameters);
};
