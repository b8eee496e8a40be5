#pragma once
// Scenes that need no game content: the empty scene of bare headless runs.
#include "platform/SceneManager.h"

class BuiltinScenes {
public:
    static void Register(engine::SceneManager& scenes);
};
