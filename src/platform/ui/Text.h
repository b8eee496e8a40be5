#pragma once
// A label in its element's rectangle, aligned to one of its sides, corners or its centre.
// Given a term, it shows the term's translation and translates itself again whenever the
// language changes; setting a plain string drops the term.
// Unlike images, texts let the pointer through unless made raycast targets.
#include <string>
#include <vector>

#include "platform/Localization.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Text : public ComponentOf<Text, Graphic> {
public:
    Text();

    float fontSize = 24;  // canvas units
    bool bold = false;
    HorizontalAlign horizontal = HorizontalAlign::CENTER;
    VerticalAlign vertical = VerticalAlign::MIDDLE;

    const std::string& text() const { return value; }
    void SetText(std::string text);
    const std::string& term() const { return translationTerm; }
    // Shows the term's translation, with "{{key}}" replacements (key, value, key, value...).
    void SetTerm(std::string term, std::vector<std::string> replacements = {});
    void Retranslate();

    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void Submit(const UiDrawContext& context) override;

private:
    // Each live copy subscribes for itself; a copy never takes over the original's subscription.
    struct LanguageWatch {
        LanguageWatch() = default;
        LanguageWatch(const LanguageWatch&) {}
        LanguageWatch& operator=(const LanguageWatch&) { return *this; }
        Localization::Subscription subscription;
    };

    Vec2 AnchorPoint(Rect rect) const;

    std::string value;
    std::string translationTerm;
    std::vector<std::string> translationReplacements;
    LanguageWatch languageWatch;
};

}  // namespace engine
