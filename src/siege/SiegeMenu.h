#pragma once
// The scene "SiegeMenu", where the waves mode starts once a save slot is picked and where a
// waves battle quits to: the best result kept on the device, Play (the waves battle, through
// the loading screen) and Back to the main menu. The main theme plays here.
#include "platform/Component.h"

namespace engine {
class Text;
class World;
}  // namespace engine

class SiegeMenu : public engine::ComponentOf<SiegeMenu> {
public:
    static constexpr const char* SCENE_NAME = "SiegeMenu";
    static constexpr const char* LAYOUT = "UI/SiegeMenu";
    static constexpr const char* WAVES_LEVEL = "Siege/Siege";
    static constexpr const char* BACK_SCENE = "MainMenu";

    static void Build(engine::World& world);

    engine::Text* bestScore = nullptr;
    // Shown instead of the score until a waves battle has been scored.
    engine::GameObject* noScoreYet = nullptr;

    void Describe(engine::Fields& f) override;
    void Start() override;

    void PlayButton();
    void BackButton();
};
