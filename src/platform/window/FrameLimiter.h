#pragma once
// Holds the main loop to a frame-rate cap by sleeping out the rest of each frame. Presentation
// only: game rules never see this clock.
#include <chrono>

namespace engine {

class FrameLimiter {
public:
    // 0 or less: no cap.
    void Wait(int maxFramesPerSecond);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point nextFrame{};
};

}  // namespace engine
