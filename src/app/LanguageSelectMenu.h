#pragma once
// The main menu's language picker: one card per language of `flags`, copied from the card
// template; a card's press makes its language the current one and translates the screen
// again. A language without a terms file yet is shown in English while its card stays
// chosen. Escape or Back closes the picker.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace engine {
class GameObject;
}

class LanguageCard;

class LanguageSelectMenu : public engine::ComponentOf<LanguageSelectMenu> {
public:
    struct LanguageData {
        std::string languageIdentifier;
        std::string language;
    };
    static constexpr int COLUMNS = 4;
    static constexpr float CARD_STEP_X = 215;
    static constexpr float CARD_STEP_Y = 60;
    static constexpr const char* FALLBACK_LANGUAGE = "en";
    // Where the player's choice is kept between runs (its identifier, as in `flags`).
    static constexpr const char* STORE_KEY = "language";

    // The language the player chose ("" before any choice: the terms file's language).
    static std::string currentLanguage;

    std::vector<LanguageData> flags;
    engine::GameObject* languageCardTemplate = nullptr;
    engine::GameObject* dim = nullptr;
    std::vector<LanguageCard*> cards;

    // The picker of the main menu's layout, wired; hidden.
    static LanguageSelectMenu& Build(engine::GameObject& screen, std::string_view layout);
    static std::vector<LanguageData> DefaultFlags();
    static const std::string& CurrentLanguage();
    // Makes a language current and stores the choice; one without its terms file falls back
    // to English.
    static void SetLanguage(const std::string& identifier);
    // The choice of an earlier run, when the store holds one of `DefaultFlags()`; anything
    // else stored is left alone and the terms file's language stays.
    static void UseStoredLanguage();

    void Describe(engine::Fields& f) override;
    void Load();
    void SetCorrectSelected();
    void Show();
    void Hide();

private:
    static void MakeCurrent(const std::string& identifier);
    void AddCard(const LanguageData& data, int index);
};
