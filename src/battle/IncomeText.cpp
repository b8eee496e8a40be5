#include "battle/IncomeText.h"

#include "app/AssetCache.h"
#include "battle/Game.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace {
// The text fades over the last part of its life.
constexpr float FADE_START = 0.6f;
}  // namespace

IncomeText* IncomeText::Show(const std::string& effectName, engine::Vec3 at, const std::string& message) {
    engine::GameObject* effect = AssetCache::GetEffect(effectName);
    IncomeText* income = effect ? effect->GetComponent<IncomeText>() : nullptr;
    if (!income) return nullptr;
    if (Game::instance && Game::instance->screenSpaceCanvas) effect->SetParent(Game::instance->screenSpaceCanvas, true);
    effect->transform().SetPosition(at);
    income->text = message;
    return income;
}

void IncomeText::ReadContent(const engine::ContentReader& reader) {
    color = reader.Color("color", color);
    riseSpeed = reader.Float("riseSpeed", riseSpeed);
    lifeTime = reader.Float("lifeTime", lifeTime);
    if (lifeTime <= 0) throw reader.Error("lifeTime", "must be above 0");
}

void IncomeText::OnEnable() {
    elapsedTime = 0;
    color.a = 1;
}

void IncomeText::Update() {
    const float dt = engine::Time::deltaTime();
    elapsedTime += dt;
    if (elapsedTime >= lifeTime) {
        gameObject().SetActive(false);
        return;
    }
    if (elapsedTime >= FADE_START * lifeTime) color.a = 1 - (elapsedTime - FADE_START * lifeTime) / ((1 - FADE_START) * lifeTime);
    const engine::Vec3 at = transform().position();
    transform().SetPosition({at.x, at.y + riseSpeed * dt, at.z});
}
