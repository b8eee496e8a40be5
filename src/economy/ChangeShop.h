#pragma once
// The shop's tab strip: the three pages (armory, items, skins) side by side on one strip, of
// which the viewport shows one. A tab press lights that tab's highlight and slides the strip
// so its page is in view, eased in and out over `seconds` of real time; a press during a slide
// starts a new slide from where the strip is. Over a running battle the strip jumps instead,
// as the battle's clock is stopped and the player is waiting to go back.
#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class ChangeShop : public engine::ComponentOf<ChangeShop> {
public:
    static constexpr float DEFAULT_SECONDS = 0.35f;

    engine::RectTransform* content = nullptr;
    float seconds = DEFAULT_SECONDS;
    // The strip's x with each tab's page in view.
    float armoryPos = -433;
    float itemsPos = -2744;
    float skinsPos = 0;
    engine::GameObject* ArmoryNavi = nullptr;
    engine::GameObject* ItemsNavi = nullptr;
    engine::GameObject* SkinsNavi = nullptr;

    // The eased share of a slide after `t` of its duration: 3s² − 2s³ of t clamped to [0, 1].
    static float Ease(float t);

    void Describe(engine::Fields& f) override;
    void Update() override;

    void Armory();
    void Item();
    void Skins();
    bool IsSliding() const { return sliding; }

private:
    void Open(float position, engine::GameObject* navi);

    bool sliding = false;
    float t = 0;
    engine::Vec2 start, end;
};
