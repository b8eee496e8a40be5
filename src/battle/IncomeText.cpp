/*
 * Show takes an effect, gives the text and its shadows the same message and starts the drawing.
 * OnEnable restarts the clock and the opacity, Update then ages, fades and lifts the text, and
 * LateUpdate draws the result. ReadContent creates the shadow labels that the other steps only
 * write to.
 */
#include "battle/IncomeText.h"

#include "battle/AssetCache.h"
#include "battle/FloatingTextCanvas.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace {
// The text fades over the last part of its life.
constexpr float FADE_START = 0.6f;
}  // namespace

IncomeText* IncomeText::Show(const std::string& effectName, engine::Vec3 at, const std::string& message) {
    engine::GameObject* effect = AssetCache::GetEffect(effectName);
    IncomeText* income = effect ? effect->GetComponent<IncomeText>() : nullptr;
    // Also null when the effect exists but carries no IncomeText, so callers must test the result.
    if (!income) return nullptr;
    FloatingTextCanvas::Attach(*effect);
    effect->transform().SetPosition(at);
    income->text = message;
    for (Label& shadow : income->shadowTexts) shadow.text = message;
    income->drawing.Start(income->text, income->color, income->shadowTexts);
    return income;
}

void IncomeText::ReadContent(const engine::ContentReader& reader) {
    const FloatingText::Style style = FloatingText::ReadStyle(reader, DEFAULT_STYLE);
    shadowTexts.assign(static_cast<size_t>(style.shadowCount), {"", style.shadowColor});
    drawing.Build(gameObject(), style);
}

// A reused object still has the age and alpha of its last showing; without this reset it would end
// at once.
void IncomeText::OnEnable() {
    elapsedTime = 0;
    SetAlpha(1);
}

void IncomeText::Update() {
    const float dt = engine::Time::deltaTime();
    elapsedTime += dt;
    if (elapsedTime >= lifeTime) {
        gameObject().SetActive(false);
        return;
    }
    // Alpha falls in a straight line to 0 at lifeTime: with 1.2 seconds the fade starts at 0.72,
    // and at 0.96 alpha is 0.5.
    if (elapsedTime >= FADE_START * lifeTime) SetAlpha(1 - (elapsedTime - FADE_START * lifeTime) / ((1 - FADE_START) * lifeTime));
    const engine::Vec3 at = transform().position();
    transform().SetPosition({at.x, at.y + riseSpeed * dt, at.z});
}

void IncomeText::LateUpdate() { drawing.Draw(text, color, shadowTexts); }

void IncomeText::Describe(engine::Fields& f) {
    f.color("color", color);
    f.number("riseSpeed", riseSpeed, {-100, 100});
    f.number("lifeTime", lifeTime, {0.01f, 60});
    drawing.Describe(f);
}

void IncomeText::SetAlpha(float alpha) {
    color.a = alpha;
    for (Label& shadow : shadowTexts) shadow.color.a = alpha;
}
