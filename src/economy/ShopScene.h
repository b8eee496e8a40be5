#pragma once
// Builds the shop from its layout (content/UI/Shop.json) and wires its behaviour: as the
// scene "Shop" with its own camera, event system and reward effects, or over the running
// battle's scene, whose camera, event system and reward effects it shares.
//
// The layout's strip "Viewport/Pages" holds three pages of equal size, left to right:
// "Armory", "Items" (the item shelf, wired here) and "Skins"; each tab's strip position is
// read from where its page sits, so the layout alone decides the pages.
namespace engine {
class GameObject;
class World;
}  // namespace engine

class ShopScene {
public:
    static constexpr const char* SCENE_NAME = "Shop";
    static constexpr const char* LAYOUT = "UI/Shop";
    static constexpr const char* PAGES = "Viewport/Pages";
    static constexpr const char* ARMORY_PAGE = "Viewport/Pages/Armory";
    static constexpr const char* ITEMS_PAGE = "Viewport/Pages/Items";
    static constexpr const char* SKINS_PAGE = "Viewport/Pages/Skins";

    static void Build(engine::World& world);
    // Lets the shop's layout give its tab strip (`ChangeShop`) and its counter
    // (`ShopCounterScaler`) their numbers; done by every build, before the layout is read.
    static void RegisterComponents();
    // The shop over a battle that has already paused for it; Back removes it again.
    static engine::GameObject& BuildOverBattle(engine::World& world);

private:
    static engine::GameObject& BuildShop(engine::GameObject& screen);
};
