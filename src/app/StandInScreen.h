#pragma once
// The informational scenes (credits, achievements): a titled panel with a message and a Back
// button that leads where the scene flow says. The credits also open the game's site.
#include <string>

#include "platform/Component.h"
#include "platform/SceneManager.h"

class StandInScreen : public engine::ComponentOf<StandInScreen> {
public:
    static constexpr const char* LAYOUT = "UI/StandIn";
    static constexpr const char* SITE = "https://statuefall.org";

    static void Register(engine::SceneManager& scenes);
    static void Build(engine::World& world, const std::string& scene);
    // Every informational scene (these and the tournament's) is opened from the play menu.
    static constexpr const char* BACK_SCENE = "PlayMenu";

    std::string scene;

    void Back();
};
