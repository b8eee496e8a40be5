#pragma once
// The floating "+25" of the gold income effects ("GoldIncome", "GoldIncomeSash"): it rises,
// fades over the last part of its life and then puts itself back in its pool. It is drawn on
// the battle's floating-text canvas, outlined by its shadow copies.
#include <string>
#include <vector>

#include "battle/FloatingText.h"
#include "platform/Component.h"
#include "platform/ContentReader.h"
#include "platform/Math.h"

class IncomeText : public engine::ComponentOf<IncomeText> {
public:
    using Label = FloatingText::Label;

    static constexpr FloatingText::Style DEFAULT_STYLE{0.45f, true, 4, 0.04f, {0.24f, 0.14f, 0.02f, 1}};

    std::string text;
    engine::Color color{1, 0.86f, 0.2f, 1};
    std::vector<Label> shadowTexts;
    float riseSpeed = 0.8f;
    float lifeTime = 1.2f;

    // Takes the named effect from the asset cache, puts it on the battle's floating-text canvas
    // at `at` and shows `message`; nothing when there is no such effect.
    static IncomeText* Show(const std::string& effectName, engine::Vec3 at, const std::string& message);

    // "color", "riseSpeed", "lifeTime" and the drawing's references.
    void Describe(engine::Fields& f) override;
    // The text's look (FloatingText::ReadStyle).
    void ReadContent(const engine::ContentReader& reader);
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void SetAlpha(float alpha);

    FloatingText drawing;
    float elapsedTime = 0;
};
