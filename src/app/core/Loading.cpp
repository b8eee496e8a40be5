/*
 * Counts frames down between suffix changes: from 30, thirty updates reach 0, and the 31st changes
 * the text and starts over.
 */
#include "app/core/Loading.h"

#include <iterator>

#include "platform/ui/Text.h"

void Loading::Start() {
    label = GetComponent<engine::Text>();
    if (Text.empty() && label) Text = label->text();
}

void Loading::Update() {
    if (tillNextFrame > 0) {
        --tillNextFrame;
        return;
    }
    tillNextFrame = FRAMES_PER_STEP;
    frameIndex = (frameIndex + 1) % static_cast<int>(std::size(FRAMES));
    if (label) label->SetText(Text + FRAMES[frameIndex]);
}
