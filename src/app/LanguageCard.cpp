/*
 * Fills in a language's card from a table that links language identifiers to flag names. Start
 * does the lookup, so languageIdentifier and flagLabel must be set before it runs. The mark is
 * separate: the picker calls ShowSelected whenever the choice may have changed.
 */
#include "app/LanguageCard.h"

#include <array>
#include <utility>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace {
// The first column must equal the identifiers of LanguageSelectMenu::DefaultFlags() letter for
// letter, since FlagFor compares whole strings. The array's size is written out, so a new row
// needs it raised.
constexpr std::array<std::pair<std::string_view, std::string_view>, 19> FLAGS = {{
    {"English", "English"},
    {"German", "Germany"},
    {"French", "French"},
    {"Italian", "Italy"},
    {"Spanish", "Espaniol"},
    {"Portuguese (Brazil)", "Portugal"},
    {"Russian", "Russian"},
    {"Ukrainian", "Ukraine"},
    {"Polish", "Polish"},
    {"Czech", "Chech"},
    {"Swedish", "Sweden"},
    {"Turkish", "Turkish"},
    {"Chinese (Simplified)", "Chinese"},
    {"Japanese", "Japan"},
    {"Korean", "Koreah"},
    {"Thai", "Thai"},
    {"Hindi", "India"},
    {"Indonesian", "Indonesian"},
    {"Chinese (Traditional)", ""},
}};

// The tile shows the picture's first two letters until the flags are drawn.
std::string TileLabel(const std::string& flag) {
    std::string label = flag.substr(0, 2);
    // std::toupper is only defined for values an unsigned char can hold, so a negative char must
    // be cast first. "Germany" becomes "GE".
    for (char& c : label) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return label;
}
}  // namespace

std::optional<std::string> LanguageCard::FlagFor(std::string_view identifier) {
    for (const auto& [language, flag] : FLAGS)
        if (language == identifier) return std::string(flag);
    return std::nullopt;
}

void LanguageCard::Describe(engine::Fields& f) {
    f.reference("selectedImage", selectedImage);
    f.reference("generalImage", generalImage);
    f.reference("flagLabel", flagLabel);
}

void LanguageCard::Start() {
    const std::optional<std::string> flag = FlagFor(languageIdentifier);
    if (!flag) return;
    if (flag->empty()) {
        gameObject().SetActive(false);
        return;
    }
    if (flagLabel) flagLabel->SetText(TileLabel(*flag));
}

void LanguageCard::ShowSelected(bool selected) {
    if (selectedImage) selectedImage->SetActive(selected);
}
