#pragma once
// `Utils.Locale`: the translation of a localisation term in the current language, optionally
// with "{{key}}" replacements from a flat key, value, key, value... list (a trailing key
// without a value is ignored); every "<br>" becomes a line break.
#include <string>
#include <string_view>
#include <vector>

namespace Utils {

class Locale {
public:
    static std::string GetTranslation(std::string_view term);
    static std::string GetTranslation(std::string_view term, const std::vector<std::string>& replacements);
};

}  // namespace Utils
