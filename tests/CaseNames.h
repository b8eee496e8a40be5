#pragma once
// Readable names for the cases of parameterised tests, so the test lists say what each case is
// instead of its index or a byte dump: CaseName("image.fillAmount") is "image_fillAmount",
// CaseName(-1.5f) is "minus1_5", and CaseName(a, b, ...) joins its parts with "_". Names must
// stay unique within a suite (GoogleTest refuses duplicates).
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace casenames {

inline std::string Part(std::string_view text) {
    std::string name;
    bool gap = false;
    for (const char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            gap = true;
            continue;
        }
        if (gap && !name.empty()) name += '_';
        name += c;
        gap = false;
    }
    return name.empty() ? "empty" : name;
}

template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>)
std::string Part(Number number) {
    std::ostringstream text;
    text << +number;
    std::string written = text.str();
    if (written.front() == '-') written = "minus" + written.substr(1);
    return Part(written);
}

// Long texts (a whole document as the case) are cut to a readable length.
inline constexpr size_t MAX_LENGTH = 60;

template <class First, class... Rest>
std::string CaseName(const First& first, const Rest&... rest) {
    std::string name = Part(first);
    ((name += "_" + Part(rest)), ...);
    return name.substr(0, MAX_LENGTH);
}

// For tables whose cases carry their own `name`.
inline constexpr auto ByName = [](const auto& info) { return CaseName(info.param.name); };

}  // namespace casenames
