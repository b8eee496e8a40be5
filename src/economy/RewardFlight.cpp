/*
 * Computes a picture's position from the time t and the pad passed in, so a pad that moves is
 * followed without extra state. Launch fixes the start and burst points once, Step then only moves
 * the counters, and PositionAt and HasLanded read them.
 */
#include "economy/RewardFlight.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Random.h"

namespace {

// The effects' own stream: the battle's sequence never moves for a reward's looks.
uint64_t effectStream = 0x9e3779b97f4a7c15ull;

engine::Vec2 Lerp(engine::Vec2 a, engine::Vec2 b, float f) { return a + (b - a) * f; }

}  // namespace

engine::Vec2 RewardFlight::RandomDirection() {
    const engine::Random::SideStream own(effectStream);
    const engine::Vec2 v = engine::Random::InsideUnitCircle();
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0.00001f ? v * (1 / length) : engine::Vec2{};
}

float RewardFlight::RandomValue() {
    const engine::Random::SideStream own(effectStream);
    return engine::Random::Value();
}

void RewardFlight::Launch(engine::Vec2 from, float spread, float burst, float startDelay) {
    startPosition = from + RandomDirection() * spread;
    velocity = RandomDirection() * burst * (BASE_SPEED + SPEED_SPREAD * RandomValue());
    // The burst point lies half the velocity away: with burst 2 and a random value of 0.5 the
    // speed is 2 * (20 + 50) = 140, so the point is 70 units off.
    startPositionForEase = startPosition + velocity * 0.5f;
    t = 0;
    delay = startDelay;
}

void RewardFlight::Step(float dt, bool waitsAtZero, float pace) {
    if (dt > LONGEST_FRAME) return;
    if (IsWaiting(waitsAtZero)) delay -= dt;
    else t += dt * pace;
}

bool RewardFlight::HasLanded(engine::Vec2 pad) const {
    const engine::Vec2 d = pad - PositionAt(pad);
    // The time test keeps a picture launched right beside its pad from landing during the burst.
    return t > SUCK_TIME && d.x * d.x + d.y * d.y < LANDING_DISTANCE * LANDING_DISTANCE;
}

engine::Vec2 RewardFlight::PositionAt(engine::Vec2 pad) const {
    if (t <= SUCK_TIME) {
        const float u = std::clamp(t / SUCK_TIME, 0.0f, 1.0f);
        // The power 0.2 makes the burst start fast and slow down: at 1/32 of SUCK_TIME the picture
        // is already halfway.
        return Lerp(startPosition, startPositionForEase, std::pow(u, 0.2f));
    }
    const engine::Vec2 d = pad - startPositionForEase;
    // The flight to the pad takes 1 unit of t per 300 canvas units, held between 0.5 and 1.5: 60
    // units still take 0.5, and 900 take 1.5.
    const float span = std::clamp(std::sqrt(d.x * d.x + d.y * d.y) / 300, 0.5f, 1.5f);
    const float u = std::clamp((t - SUCK_TIME) / span, 0.0f, 1.0f);
    return Lerp(startPositionForEase, pad, std::pow(u, 4.0f));
}
