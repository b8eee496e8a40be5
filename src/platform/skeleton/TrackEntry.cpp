#include "platform/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/skeleton/AnimationState.h"

namespace engine {

namespace {

// fmod's own result without its loop over the bits. Below 2^24 loops a time that is not a whole
// number of loops lies at least 2^-24 of a loop from one, far beyond double's rounding of the
// quotient, so the count of whole loops is exact; so are its length in double and the rest
// (fmod's result always is), and the answer is the same to the bit.
float Wrapped(float time, float duration) {
    constexpr double MAX_LOOPS = 16777216.0;
    const double t = time, d = duration;
    if (!(t >= 0 && t < d * MAX_LOOPS) || std::isinf(duration)) return std::fmod(time, duration);
    const double wholeLoops = static_cast<double>(static_cast<int64_t>(t / d));
    return static_cast<float>(t - wholeLoops * d);
}

}  // namespace

void TrackEntry::SetTimeScale(float value) {
    timeScale = std::min(std::max(0.0f, value), AnimationState::MAX_TIME_SCALE);
}

void TrackEntry::SetTrackTime(float value) {
    trackTime = std::max(0.0f, value);
    eventsFromTrackTime = true;
}

float TrackEntry::AnimationTime() const { return AnimationTimeAt(trackTime, loop, AnimationEnd()); }

float TrackEntry::AnimationTimeAt(float trackTime, bool loop, float duration) {
    if (loop && duration > 0) return Wrapped(trackTime, duration);
    return std::min(trackTime, duration);
}

float TrackEntry::MixFraction() const {
    if (!mixingFrom || mixDuration <= 0) return 1;
    return std::min(1.0f, mixTime / mixDuration);
}

void TrackEntry::Reset(const Animation& animation_, int trackIndex_, bool loop_, float mixDuration_) {
    listeners = {};
    animation = &animation_;
    empty = animation == &AnimationState::EmptyAnimation();
    trackIndex = trackIndex_;
    loop = loop_;
    timeScale = 1;
    trackTime = 0;
    delay = 0;
    mixDuration = mixDuration_;
    mixTime = 0;
    alpha = 1;
    eventsFromTrackTime = true;
    started = false;
    next = nullptr;
    mixingFrom = nullptr;
}

}  // namespace engine
