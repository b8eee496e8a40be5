#pragma once
// Checks a component's numbers against the ranges of its field list (platform/Fields.h), for
// templates built in code and for tests that hold every template of the content to its
// ranges. Content read through ContentFields is already checked as it is read.
#include <string>
#include <vector>

#include "platform/Fields.h"

namespace engine {

class Component;

class FieldRanges : public Fields {
public:
    // One line per number outside its range: "drawTime 20: must be between 0.05 and 10".
    static std::vector<std::string> Problems(const Component& component);

    void number(std::string_view name, float& value, Range range) override;
    void number(std::string_view name, int32_t& value, IntRange range) override;

private:
    FieldRanges() = default;
    std::vector<std::string> problems;
};

}  // namespace engine
