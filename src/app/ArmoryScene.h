#pragma once
// The scene "Armory": the armory's page under a bar with the back (to the scene the armory was
// opened from, normally the map), shop and skins buttons. Escape goes back.
namespace engine {
class World;
}

class ArmoryScene {
public:
    static constexpr const char* SCENE_NAME = "Armory";
    static constexpr const char* LAYOUT = "UI/ArmoryScene";

    static void Build(engine::World& world);
};
