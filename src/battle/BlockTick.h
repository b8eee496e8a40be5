#pragma once
// The word that pops out of a unit that turned a hit away ("Block") or shrugged off poison
// ("Resist"): it rises over its shield mark on the battle's floating-text canvas, outlined like
// the damage numbers, while its effect lives. Texts that start next to it stack clear of the
// word and of the mark over it.
#include <string>
#include <vector>

#include "battle/FloatingText.h"
#include "platform/Component.h"
#include "platform/ContentReader.h"

class BlockTick : public engine::ComponentOf<BlockTick> {
public:
    static constexpr FloatingText::Style DEFAULT_STYLE{0.3f, true, 4, 0.03f, {0, 0, 0, 1}};
    static constexpr engine::Color DEFAULT_COLOR{0.84f, 0.89f, 0.95f, 1};
    static constexpr float MAX_MARK_HEIGHT = 5;

    std::string text;
    float riseSpeed = 1;
    // How far the effect's mark reaches above the word's box, world units: others keep clear of it.
    float markHeight = 0.35f;

    // Takes a "BlockTick" effect from the asset cache and shows `word` at `at` (world).
    static void Show(const std::string& word, engine::Vec3 at);

    // "text", "color", "riseSpeed", "markHeight" and the drawing's references.
    void Describe(engine::Fields& f) override;
    // The text's look (FloatingText::ReadStyle).
    void ReadContent(const engine::ContentReader& reader);
    void Update() override;
    void LateUpdate() override;

private:
    void ShowWord();

    FloatingText drawing;
    engine::Color color = DEFAULT_COLOR;
    std::vector<FloatingText::Label> shadowTexts;
};
