/*
 * Moves a value one time step towards its target like a damped spring and writes the new speed
 * back, so the caller must pass the same velocity variable at each step.
 */
#include "platform/ui/Damping.h"

#include <algorithm>

#include "platform/Math.h"

namespace engine {

float Damping::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                          float deltaTime) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // A close fit of exp(-x) that stays stable for large steps.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limiting the distance the spring sees caps its speed: with maxSpeed 100 and smoothTime 0.5,
    // a target 400 away pulls as if it were 50 away.
    const float maxChange = maxSpeed * smoothTime;
    const float change = mathf::Clamp(current - target, -maxChange, maxChange);
    const float reachable = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = reachable + (change + temp) * decay;
    // Never overshoot the real target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

}  // namespace engine
