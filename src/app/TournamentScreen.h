#pragma once
// The tournament's scene until the tournament itself comes: one comic panel of heralds riding
// out, with music of its own that the panel's animation starts (AnimationControlledMusic), and
// Back to the play menu. Neither the main theme nor the menu music plays here, so the panel's
// music is the only one.
#include "platform/Component.h"

namespace engine {
class World;
}

class TournamentScreen : public engine::ComponentOf<TournamentScreen> {
public:
    static constexpr const char* SCENE_NAME = "Tournament";
    static constexpr const char* LAYOUT = "UI/Tournament";
    static constexpr const char* MUSIC_CLIP = "ComicMusic";

    static void Build(engine::World& world);

    void Back();
};
