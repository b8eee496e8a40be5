/*
 * Finds the first rule an event breaks and words it for the log; an empty string means the event
 * may go. EventProblem checks the event's name, the parameter count, then each parameter's name
 * and text length, with NameProblem serving both kinds of name.
 */
#include "services/AnalyticsService.h"

namespace {
// Plain ASCII ranges, so the answer does not follow the locale and the bytes of a UTF-8 letter are
// refused.
bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string NameProblem(std::string_view what, std::string_view name) {
    const std::string quoted = std::string(what) + " \"" + std::string(name.substr(0, AnalyticsService::NAME_LIMIT)) + "\"";
    if (name.empty()) return std::string(what) + " is empty";
    if (name.size() > AnalyticsService::NAME_LIMIT)
        return quoted + "... is longer than " + std::to_string(AnalyticsService::NAME_LIMIT) + " characters";
    // Reading name[0] relies on the empty check above. A digit or '_' passes further on but not
    // here: "a1" is accepted, "1a" is not.
    if (!(name[0] >= 'a' && name[0] <= 'z') && !(name[0] >= 'A' && name[0] <= 'Z')) return quoted + " does not begin with a letter";
    for (char c : name)
        if (!IsNameCharacter(c)) return quoted + " has a character other than a letter, a digit or '_'";
    return {};
}
}  // namespace

std::string AnalyticsService::EventProblem(std::string_view name, const Parameters& parameters) {
    if (std::string problem = NameProblem("the name", name); !problem.empty()) return problem;
    if (parameters.size() > PARAMETER_LIMIT)
        return "it has more than " + std::to_string(PARAMETER_LIMIT) + " parameters";
    for (const auto& [parameter, value] : parameters) {
        if (std::string problem = NameProblem("the parameter", parameter); !problem.empty()) return problem;
        // Null for the number types, which have no length to check.
        const std::string* text = std::get_if<std::string>(&value);
        if (text && text->size() > TEXT_LIMIT)
            return "the parameter \"" + parameter + "\" is longer than " + std::to_string(TEXT_LIMIT) + " bytes";
    }
    return {};
}
