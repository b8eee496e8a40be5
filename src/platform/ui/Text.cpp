/*
 * Holds a label's string, either plain or translated from a term, and draws it at a point of its
 * rectangle. The term decides which: while it is non-empty, each language change replaces the
 * string. The subscription lasts from OnEnable to OnDisable, so enabling translates once more to
 * catch up.
 */
#include "platform/ui/Text.h"

#include "platform/Fields.h"

namespace engine {

Text::Text() { raycastTarget = false; }

void Text::SetText(std::string text) {
    value = std::move(text);
    // A term left behind would overwrite the plain string at the next language change.
    translationTerm.clear();
    translationReplacements.clear();
}

void Text::SetTerm(std::string term, std::vector<std::string> replacements) {
    translationTerm = std::move(term);
    translationReplacements = std::move(replacements);
    Retranslate();
}

void Text::Retranslate() {
    // Without a term the string is kept, so SetTerm with an empty term leaves the previous words
    // showing.
    if (translationTerm.empty()) return;
    value = translationReplacements.empty() ? Localization::GetTranslation(translationTerm)
                                            : Localization::GetTranslation(translationTerm, translationReplacements);
}

void Text::OnEnable() {
    // The language may have changed while the text was off.
    Retranslate();
    languageWatch.subscription = Localization::OnLanguageChanged([this] { Retranslate(); });
}

// The callback captures `this`, so it must not outlive the enabled label.
void Text::OnDisable() { languageWatch.subscription.Unsubscribe(); }

Vec2 Text::AnchorPoint(Rect r) const {
    // The style's alignment is relative to this point. In a rectangle with x = 0 and width 200,
    // left, centre and right give 0, 100 and 200; y grows upwards, so the top is y + height.
    const float x = horizontal == HorizontalAlign::LEFT    ? r.x
                    : horizontal == HorizontalAlign::RIGHT ? r.x + r.width
                                                           : r.x + r.width / 2;
    const float y = vertical == VerticalAlign::TOP      ? r.y + r.height
                    : vertical == VerticalAlign::BOTTOM ? r.y
                                                        : r.y + r.height / 2;
    return {x, y};
}

void Text::Submit(const UiDrawContext& context) {
    const Color drawnColor = DrawnColor(context.node.alpha);
    const Rect rect = context.node.rect;
    if (value.empty() || drawnColor.a <= 0 || context.IsCulled(rect)) return;
    TextStyle style;
    // The size is scaled separately because only the anchor point goes through the transform: 24
    // at a scale of 2 becomes 48.
    style.size = fontSize * context.LocalScale();
    style.horizontal = horizontal;
    style.vertical = vertical;
    style.bold = bold;
    style.color = drawnColor;
    context.list.AddText(value, context.SpaceFromLocal().Apply(AnchorPoint(rect)), style, context.key, context.space);
}

// The words go through SetText or SetTerm, which keep the translation in step.
void Text::Describe(Fields& f) {
    Graphic::Describe(f);
    f.number("size", fontSize, {0.01f, 1000});
    f.flag("bold", bold);
}

}  // namespace engine
