#pragma once
// The shop: the gem counter over a strip of three pages (the armory, the item shelf, the skin
// shop). Opened as the scene "Shop" from the menus, or over a running battle, paused, from
// the battle's shop button; Back (or Escape) then closes it and the battle goes on where it
// stood, with what was bought already on the item bar, instead of loading a scene.
//
// The counter counts toward the gem record's shown balance by critically damped smoothing
// (at most MAX_GEM_SPEED a second), so a purchase or a reward rolls the number; each reward
// gem that lands lifts it at once by its share. With --dev, B gives 10000 gems and G ten
// loot boxes, both with their flying pictures.
#include <string>

#include "platform/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class ChangeShop;

class Shop : public engine::ComponentOf<Shop> {
public:
    static constexpr float SMOOTH_TIME = 0.5f;
    static constexpr float MAX_GEM_SPEED = 400;
    static constexpr int DEV_GEMS = 10000;
    static constexpr int DEV_LOOT_BOXES = 10;

    // Open on the skins tab next time (the skins buttons of the main menu and the armory).
    static bool shouldOpenSkinShop;
    static Shop* instance;

    engine::Text* gemsText = nullptr;
    // The value the counter shows, before rounding.
    float gems = 0;
    float gemVelocity = 0;
    engine::GameObject* skinMenu = nullptr;
    engine::GameObject* itemMenu = nullptr;
    ChangeShop* changeShop = nullptr;

    // The shop is open over a running battle rather than as its own scene.
    static bool IsOverBattle();
    // Where Back leads from the scene: the scene it was opened from, or the main menu.
    static std::string BackScene();
    // The counter's text for a value: the nearest whole number, halves to even.
    static std::string GemsShown(float value);

    void Describe(engine::Fields& f) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OpenItems();
    void OpenSkins();
    void BackButton();
    // A reward gem landed on the counter.
    void GemArrived(float amount);

private:
    void DevKeys();
    void ShowGems();
};
