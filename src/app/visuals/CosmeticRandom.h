#pragma once
// Draws for looks only (a pose's start, a spinner's yaw, a picture's skin): one stream of
// their own, so that how many skeletons a menu or a battle shows never moves the game's
// sequence and a seed still replays the same battle.
#include <cstdint>

class CosmeticRandom {
public:
    // Uniform in [0, 1).
    static float Value();
    // Uniform between the bounds, both included.
    static float Range(float min, float max);
    // Uniform in [min, maxExclusive).
    static int Range(int min, int maxExclusive);

private:
    static uint64_t state;
};
