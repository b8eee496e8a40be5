#pragma once
// The scene "Map": the trail to the current level and its flag, the gem and upgrade-point
// counters (each with a mark when there is something to spend), and the armory, shop and
// back buttons. Escape goes back to the main menu.
#include "platform/Component.h"

namespace engine {
class GameObject;
class Text;
class World;
}  // namespace engine

class MapMenu : public engine::ComponentOf<MapMenu> {
public:
    static constexpr const char* SCENE_NAME = "Map";
    static constexpr const char* LAYOUT = "UI/Map";
    static constexpr int GEMS_TO_SPEND = 20;

    engine::Text* gemsText = nullptr;
    engine::Text* upgradePointsText = nullptr;
    engine::GameObject* gemsToSpendNotification = nullptr;
    engine::GameObject* upgradePointsToSpendNotification = nullptr;

    static void Build(engine::World& world);

    void Describe(engine::Fields& f) override;
    void Start() override;
    void FixedUpdate() override;
    void LoadArmory();
    void LoadShop();
    void Back();
};
