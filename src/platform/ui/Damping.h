#pragma once
// Critically damped smoothing towards a moving target: the motion of elastic scroll ends,
// page snapping and smoothly counted numbers. `velocity` carries the state between calls.
namespace engine {

class Damping {
public:
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
};

}  // namespace engine
