#pragma once
// Every scene the game can open by name.
#include "platform/SceneManager.h"

class BuiltinScenes {
public:
    static void Register(engine::SceneManager& scenes);
};
