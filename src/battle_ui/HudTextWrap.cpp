/*
 * Rewraps the text late in a frame in which it differs from the last wrapped result. LateUpdate
 * turns the element's width into a letter count, Wrap breaks the words to it, and `wrapped`
 * remembers the outcome so that the next frame stops at the comparison.
 */
#include "battle_ui/HudTextWrap.h"

#include <algorithm>
#include <sstream>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

std::string HudTextWrap::Wrap(const std::string& text, int lettersPerLine) {
    std::string result;
    std::istringstream paragraphs(text);
    std::string paragraph;
    bool firstParagraph = true;
    while (std::getline(paragraphs, paragraph)) {
        if (!firstParagraph) result += '\n';
        firstParagraph = false;
        std::istringstream words(paragraph);
        std::string word;
        int lineLength = 0;
        while (words >> word) {
            const int length = static_cast<int>(word.size());
            // The 1 is the joining space: with a limit of 10, "hello" and "world" need 11 and
            // split. A word longer than the limit stays whole on its own line.
            if (lineLength > 0 && lineLength + 1 + length > lettersPerLine) {
                result += '\n';
                lineLength = 0;
            } else if (lineLength > 0) {
                result += ' ';
                ++lineLength;
            }
            result += word;
            lineLength += length;
        }
    }
    return result;
}

void HudTextWrap::Describe(engine::Fields& f) {
    f.reference("text", text);
    f.reference("box", box);
    f.number("padding", padding, {0, 1000});
}

void HudTextWrap::LateUpdate() {
    // A localized label re-translates itself; only plain texts are broken here.
    if (!text || !text->term().empty() || text->text() == wrapped) return;
    const auto* rect = text->GetComponent<engine::RectTransform>();
    if (!rect) return;
    const float letter = text->fontSize * (text->bold ? BOLD_LETTER_WIDTH : LETTER_WIDTH);
    // At font size 22 a letter counts 11.88, so a width of 480 gives 40 letters. At least one is
    // kept for a tiny box.
    const int letters = std::max(1, static_cast<int>(rect->Size().x / letter));
    wrapped = Wrap(text->text(), letters);
    text->SetText(wrapped);
    if (!box) return;
    const auto lines = static_cast<float>(std::count(wrapped.begin(), wrapped.end(), '\n') + 1);
    box->SetSize({box->Size().x, lines * text->fontSize * LINE_HEIGHT + 2 * padding});
}
