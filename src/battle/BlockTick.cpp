/*
 * Runs a pooled effect that shows a short word rising over a spot. Show takes the effect, places
 * it and starts its text; from then on Update moves the object and LateUpdate redraws it where it
 * now stands. ReadContent must have built the drawing first, since drawing does nothing without
 * its element.
 */
#include "battle/BlockTick.h"

#include "battle/AssetCache.h"
#include "battle/FloatingTextCanvas.h"
#include "platform/Fields.h"
#include "platform/Time.h"

void BlockTick::Show(const std::string& word, engine::Vec3 at) {
    engine::GameObject* effect = AssetCache::GetEffect("BlockTick");
    if (!effect) return;
    FloatingTextCanvas::Attach(*effect);
    effect->transform().SetPosition(at);
    if (auto* tick = effect->GetComponent<BlockTick>()) {
        tick->text = word;
        // Comes after the placing, because starting the text measures its box at the current
        // position to stack it.
        tick->ShowWord();
    }
}

void BlockTick::ReadContent(const engine::ContentReader& reader) {
    const FloatingText::Style style = FloatingText::ReadStyle(reader, DEFAULT_STYLE);
    // One label per shadow copy, as Draw pairs the two lists by index.
    shadowTexts.assign(static_cast<size_t>(style.shadowCount), {"", style.shadowColor});
    drawing.Build(gameObject(), style);
    drawing.KeepRoomAbove(markHeight);
}

void BlockTick::Update() {
    const engine::Vec3 at = transform().position();
    transform().SetPosition({at.x, at.y + riseSpeed * engine::Time::deltaTime(), at.z});
}

void BlockTick::LateUpdate() {
    for (FloatingText::Label& shadow : shadowTexts) shadow.text = text;
    drawing.Draw(text, color, shadowTexts);
}

void BlockTick::Describe(engine::Fields& f) {
    f.text("text", text);
    f.color("color", color);
    f.number("riseSpeed", riseSpeed, {-100, 100});
    f.number("markHeight", markHeight, {0, MAX_MARK_HEIGHT});
    drawing.Describe(f);
}

// Drawn at once, in case it starts after this frame's LateUpdate.
void BlockTick::ShowWord() {
    for (FloatingText::Label& shadow : shadowTexts) shadow.text = text;
    drawing.Start(text, color, shadowTexts);
}
