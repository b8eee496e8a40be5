/*
 * Builds the language picker and keeps the chosen language. A press on a card goes through
 * SetLanguage, which stores the identifier and lets MakeCurrent find the matching terms file, and
 * then SetCorrectSelected redraws the marks. UseStoredLanguage joins the same path at MakeCurrent.
 * The cards do not exist after Build: Load must be called to create them.
 */
#include "app/LanguageSelectMenu.h"

#include "app/LanguageCard.h"
#include "app/core/MenuKeys.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "storage/Save.h"

// Static, so the choice outlasts a single menu object and the next picker marks the same card.
std::string LanguageSelectMenu::currentLanguage;

LanguageSelectMenu& LanguageSelectMenu::Build(engine::GameObject& screen, std::string_view layout) {
    engine::GameObject& panel = *screen.FindChild("Languages");
    auto& menu = panel.AddComponent<LanguageSelectMenu>();
    menu.flags = DefaultFlags();
    menu.languageCardTemplate = &engine::UiLayout::Part<engine::Button>(panel, "Cards/Card", layout).gameObject();
    menu.dim = screen.FindChild("Dim");
    engine::Button& close = engine::UiLayout::Part<engine::Button>(panel, "Close", layout);
    close.onClick.AddListener([&menu] { menu.Hide(); });
    panel.AddComponent<MenuKeys>().back = &close;
    return menu;
}

std::vector<LanguageSelectMenu::LanguageData> LanguageSelectMenu::DefaultFlags() {
    // Named in English until the font has every script.
    std::vector<LanguageData> flags;
    // One string serves as both identifier and label. It has to match LanguageCard's flag table to
    // get a flag, and Localization::LanguageName to get its translation.
    for (const char* name : {"English", "German", "French", "Italian", "Spanish", "Portuguese (Brazil)", "Russian", "Ukrainian", "Polish", "Czech", "Swedish", "Turkish", "Chinese (Simplified)", "Japanese", "Korean", "Thai", "Hindi", "Indonesian", "Chinese (Traditional)"})
        flags.push_back({name, name});
    return flags;
}

const std::string& LanguageSelectMenu::CurrentLanguage() {
    return currentLanguage.empty() ? engine::Localization::CurrentLanguageName() : currentLanguage;
}

void LanguageSelectMenu::SetLanguage(const std::string& identifier) {
    Save::provider().SetString(STORE_KEY, identifier);
    Save::provider().Save();
    MakeCurrent(identifier);
}

void LanguageSelectMenu::UseStoredLanguage() {
    const std::string stored = Save::provider().GetString(STORE_KEY);
    // Only a listed identifier is accepted. It goes straight to MakeCurrent because the store
    // already holds it.
    for (const LanguageData& flag : DefaultFlags())
        if (flag.languageIdentifier == stored) return MakeCurrent(stored);
}

void LanguageSelectMenu::MakeCurrent(const std::string& identifier) {
    // Set before the search and kept even when the fallback is used, so CurrentLanguage() still
    // names the player's choice while the texts are in English.
    currentLanguage = identifier;
    for (const std::string& code : engine::Localization::AvailableLanguages()) {
        if (engine::Localization::LanguageName(code) == identifier) {
            engine::Localization::SetLanguage(code);
            return;
        }
    }
    engine::Localization::SetLanguage(FALLBACK_LANGUAGE);
}

void LanguageSelectMenu::Describe(engine::Fields& f) {
    f.reference("languageCardTemplate", languageCardTemplate);
    f.reference("dim", dim);
    f.references("cards", cards);
}

// Call this once per menu: cards are appended to the list, so a second call would add another full
// set. The template is hidden after the copying so that it does not appear as an extra card.
void LanguageSelectMenu::Load() {
    if (!languageCardTemplate) return;
    for (std::size_t i = 0; i < flags.size(); ++i) AddCard(flags[i], static_cast<int>(i));
    SetCorrectSelected();
    languageCardTemplate->SetActive(false);
}

void LanguageSelectMenu::AddCard(const LanguageData& data, int index) {
    engine::GameObject& object = engine::Engine::Current().world().Instantiate(
        *languageCardTemplate, languageCardTemplate->transform().parent() ? &languageCardTemplate->transform().parent()->gameObject() : nullptr);
    object.name = "Card " + data.languageIdentifier;
    // Cards fill rows of four from left to right, with y going down. Index 5 is column 1 of row 1,
    // at (215, -60). The row relies on the integer division being done before the cast to float.
    if (auto* rect = object.GetComponent<engine::RectTransform>())
        rect->anchoredPosition = {static_cast<float>(index % COLUMNS) * CARD_STEP_X,
                                  -static_cast<float>(index / COLUMNS) * CARD_STEP_Y};
    if (auto* label = object.FindChild("Label")) label->GetComponent<engine::Text>()->SetText(data.language);
    auto& card = object.AddComponent<LanguageCard>();
    card.selectedImage = object.FindChild("Selected");
    card.generalImage = object.FindChild("General");
    if (engine::GameObject* code = object.FindChild("Flag/Code")) card.flagLabel = code->GetComponent<engine::Text>();
    card.languageIdentifier = data.languageIdentifier;
    cards.push_back(&card);
    // A copy for the listener to own, so that a later press does not depend on the entry in flags.
    const std::string identifier = data.languageIdentifier;
    object.GetComponent<engine::Button>()->onClick.AddListener([this, identifier] {
        SetLanguage(identifier);
        SetCorrectSelected();
    });
}

void LanguageSelectMenu::SetCorrectSelected() {
    // Every card is set, not just the chosen one, which also clears the previous mark.
    for (LanguageCard* card : cards) card->ShowSelected(card->languageIdentifier == CurrentLanguage());
}

void LanguageSelectMenu::Show() {
    if (dim) dim->SetActive(true);
    gameObject().SetActive(true);
}

void LanguageSelectMenu::Hide() {
    gameObject().SetActive(false);
    if (dim) dim->SetActive(false);
}
