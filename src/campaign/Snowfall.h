#pragma once
// The falling snow of the winter levels: one particle effect hung on the main camera, so it
// stays in view however the camera scrolls.
#include "platform/GameObject.h"

class Snowfall {
public:
    static constexpr const char* RESOURCE = "LevelBackgrounds/Snow";

    // The snow now falling, or nullptr when the battle has no camera.
    static engine::GameObject* Show();
};
