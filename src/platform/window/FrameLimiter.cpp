#include "platform/window/FrameLimiter.h"

#include <thread>

namespace engine {

void FrameLimiter::Wait(int maxFramesPerSecond) {
    if (maxFramesPerSecond <= 0) return;
    auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / maxFramesPerSecond));
    auto now = Clock::now();
    // After a long stall, start counting afresh rather than racing to catch up.
    if (nextFrame < now - period) nextFrame = now;
    if (nextFrame > now) std::this_thread::sleep_until(nextFrame);
    nextFrame += period;
}

}  // namespace engine
