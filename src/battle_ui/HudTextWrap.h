#pragma once
// Breaks a plain text into lines that fit its element's width (texts draw one line per line
// break), and grows a box to hold the lines: the tip box and the result screens' messages show
// sentences of any length. The width of a letter is estimated from the font size.
#include <string>

#include "platform/Component.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class HudTextWrap : public engine::ComponentOf<HudTextWrap> {
public:
    // Average advance of a letter of the game's font, in font sizes.
    static constexpr float LETTER_WIDTH = 0.54f;
    static constexpr float BOLD_LETTER_WIDTH = 0.6f;
    static constexpr float LINE_HEIGHT = 1.25f;

    engine::Text* text = nullptr;
    // Grown or shrunk to the lines, keeping `padding` above and below them.
    engine::RectTransform* box = nullptr;
    float padding = 0;

    void Describe(engine::Fields& f) override;
    void LateUpdate() override;
    // Greedy by words; breaks already in the text stay.
    static std::string Wrap(const std::string& text, int lettersPerLine);

private:
    std::string wrapped;
};
