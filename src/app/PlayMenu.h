#pragma once
// The scene "PlayMenu": the campaign, the waves mode, the tournament (after a confirmation),
// the guide, the credits and the achievements; Back or Escape returns to the main menu.
#include "platform/Component.h"

namespace engine {
class World;
}

class PlayMenu : public engine::ComponentOf<PlayMenu> {
public:
    static constexpr const char* SCENE_NAME = "PlayMenu";
    static constexpr const char* LAYOUT = "UI/PlayMenu";

    static void Build(engine::World& world);

    void BackButton();
    void PlayButton();
    void SiegeButton();
    void Open(const char* scene);
};
