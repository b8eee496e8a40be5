#pragma once
// The one seeded generator behind every random choice of the game. Same seed, same sequence,
// on every platform: the generator (PCG32) and every conversion to float are our own integer
// and IEEE arithmetic, never std:: distributions whose output differs between libraries.
#include <cstdint>

#include "platform/Math.h"

namespace engine {

class Random {
public:
    static void InitState(uint64_t seed);
    // Uniform in [0, 1).
    static float Value();
    // Uniform between the two bounds, both included; the order of the bounds does not matter.
    static float Range(float min, float max);
    // Uniform in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Uniform over the disc of radius 1.
    static Vec2 InsideUnitCircle();

    // The whole generator state: restoring it replays the same sequence.
    static uint64_t State();
    static void SetState(uint64_t state);

    // While one lives, every draw comes from `state` instead of the game's sequence, which it
    // leaves untouched: for choices that must not shift a battle (a sound's variant, the map's
    // scatter). The state moves on with the draws, so the next SideStream continues it.
    class SideStream {
    public:
        explicit SideStream(uint64_t& state);
        ~SideStream();
        SideStream(const SideStream&) = delete;
        SideStream& operator=(const SideStream&) = delete;

    private:
        uint64_t& state;
        uint64_t game;
    };

private:
    static uint32_t NextBits();
};

}  // namespace engine
