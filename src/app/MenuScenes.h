#pragma once
// The scenes around the battle, by the names the scene flow uses: the main and play menus,
// the campaign menu and map, the guide, and the screens still to come.
#include "platform/SceneManager.h"

class MenuScenes {
public:
    static void Register(engine::SceneManager& scenes);
};
