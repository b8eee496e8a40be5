#pragma once
// The one sound service: every sound of the game is requested by name through it. Until the
// audio service is built, requests are accepted and ignored, so a battle runs silently.
#include <string_view>

#include "platform/Math.h"

class SoundManager {
public:
    enum class MIXER_GROUP { UI = 0, DEFAULT = 1, DUCK1 = 2, DUCK2 = 3, DUCK3 = 4 };

    static void PlayRandomSound(std::string_view sound, engine::Vec3 position, float volumeModifier,
                                bool onlyIfOnScreen, int priority, MIXER_GROUP mixerGroup);
};
