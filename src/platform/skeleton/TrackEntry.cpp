#include "platform/skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "platform/skeleton/AnimationState.h"

namespace engine {

bool TrackEntry::IsEmpty() const {
    return animation == &AnimationState::EmptyAnimation();
}

void TrackEntry::SetTimeScale(float value) {
    timeScale = std::min(std::max(0.0f, value), AnimationState::MAX_TIME_SCALE);
}

void TrackEntry::SetTrackTime(float value) {
    trackTime = std::max(0.0f, value);
    eventsFromTrackTime = true;
}

float TrackEntry::AnimationTime() const {
    float duration = AnimationEnd();
    if (loop && duration > 0) return std::fmod(trackTime, duration);
    return std::min(trackTime, duration);
}

float TrackEntry::MixFraction() const {
    if (!mixingFrom || mixDuration <= 0) return 1;
    return std::min(1.0f, mixTime / mixDuration);
}

void TrackEntry::Reset(const Animation& animation_, int trackIndex_, bool loop_, float mixDuration_) {
    listeners = {};
    animation = &animation_;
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
