#pragma once
// One language of the picker: its flag, its name, and a mark shown while it is the current
// language. The card for a language without a flag hides itself.
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class LanguageCard : public engine::ComponentOf<LanguageCard> {
public:
    engine::GameObject* selectedImage = nullptr;
    engine::GameObject* generalImage = nullptr;
    // The flag's short label, drawn on its tile.
    engine::Text* flagLabel = nullptr;
    std::string languageIdentifier = "0";

    // The flag picture of a language: empty for one that has none (the card hides), nullopt
    // for an identifier the table does not know (the card keeps the picture it has).
    static std::optional<std::string> FlagFor(std::string_view identifier);

    void Describe(engine::Fields& f) override;
    void Start() override;
    void ShowSelected(bool selected);
};
