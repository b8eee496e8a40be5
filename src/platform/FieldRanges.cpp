/*
 * Collects a line of text for each number outside its range by walking a component's own field
 * list. Problems passes a collector to Describe, which calls back into the number overloads; a
 * list of records is walked in place too.
 */
#include "platform/FieldRanges.h"

#include <sstream>

#include "platform/Component.h"
#include "platform/ContentReader.h"

namespace engine {

namespace {

template <typename Number>
std::string Problem(std::string_view name, Number value, const std::string& range) {
    std::ostringstream text;
    text << name << " " << value << ": " << range;
    return text.str();
}

}  // namespace

std::vector<std::string> FieldRanges::Problems(const Component& component) {
    FieldRanges ranges;
    // The walk only reads: Describe takes its fields by reference for the walkers that write.
    const_cast<Component&>(component).Describe(ranges);
    return ranges.problems;
}

void FieldRanges::number(std::string_view name, float& value, Range range) {
    // Negated so that NaN, which fails every comparison, is reported as well; both ends of the
    // range are accepted.
    if (!(value >= range.min && value <= range.max))
        problems.push_back(Problem(name, value, ContentReader::RangeProblem(range.min, range.max)));
}

void FieldRanges::number(std::string_view name, int32_t& value, IntRange range) {
    if (value < range.min || value > range.max)
        problems.push_back(Problem(name, value, ContentReader::RangeProblem(range.min, range.max)));
}

}  // namespace engine
