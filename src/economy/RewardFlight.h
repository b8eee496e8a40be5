#pragma once
// The path of one flying reward picture, in the effect's own space (canvas units): it waits a
// delay, bursts out from its start and slows to a burst point for 1.1 s, then is sucked into
// the landing pad, faster the nearer it gets. Real time only: the effects play on paused
// screens. Its random directions come from a generator of the effects' own, so a reward
// shown during a battle never changes the battle's random sequence.
#include "platform/Math.h"

class RewardFlight {
public:
    static constexpr float SUCK_TIME = 1.1f;
    static constexpr float SPEED_SPREAD = 100;
    static constexpr float BASE_SPEED = 20;
    // A frame longer than this is skipped entirely (a stall must not teleport the pictures).
    static constexpr float LONGEST_FRAME = 1;
    static constexpr float LANDING_DISTANCE = 0.5f;

    engine::Vec2 startPosition;
    engine::Vec2 startPositionForEase;
    engine::Vec2 velocity;
    float t = 0;
    float delay = 0;

    // Starts `spread` × a random direction away from `from`, moving along another random
    // direction × `burst` × a random speed.
    void Launch(engine::Vec2 from, float spread, float burst, float startDelay);
    // `waitsAtZero`: a delay of exactly 0 still waits one frame (the item's rule).
    bool IsWaiting(bool waitsAtZero) const { return waitsAtZero ? delay >= 0 : delay > 0; }
    // One frame: counts the delay down (and nothing else that frame), or advances t by
    // dt × pace. A frame longer than LONGEST_FRAME changes nothing.
    void Step(float dt, bool waitsAtZero, float pace);
    // Close enough to the pad to count as landed.
    bool HasLanded(engine::Vec2 pad) const;
    // Where the picture is at time t, flying to `pad`.
    engine::Vec2 PositionAt(engine::Vec2 pad) const;

    // A random direction of length 1 (zero when the draw is too short to have one).
    static engine::Vec2 RandomDirection();
    static float RandomValue();
};
