/*
 * Passes both lookups on to engine::Localization unchanged, so callers need only this small class,
 * not the platform header.
 */
#include "battle/UtilsLocale.h"

#include "platform/Localization.h"

namespace Utils {

std::string Locale::GetTranslation(std::string_view term) { return engine::Localization::GetTranslation(term); }

std::string Locale::GetTranslation(std::string_view term, const std::vector<std::string>& replacements) {
    return engine::Localization::GetTranslation(term, replacements);
}

}  // namespace Utils
