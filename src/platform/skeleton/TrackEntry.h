#pragma once
// One animation playing, or queued, on a track of an AnimationState. The state owns entries
// and reuses them: a pointer to an entry is valid until the entry's `end` has been delivered
// (or, for a queued entry, until it is discarded).
#include <string>

#include "platform/skeleton/Animation.h"
#include "platform/skeleton/AnimationListeners.h"

namespace engine {

class TrackEntry {
public:
    // Called on this entry's notifications before the state-wide listeners.
    AnimationListeners listeners;

    const Animation& GetAnimation() const { return *animation; }
    const std::string& AnimationName() const { return animation->Name(); }
    // The entry plays the empty animation: a track fading out.
    bool IsEmpty() const { return empty; }
    int TrackIndex() const { return trackIndex; }

    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    // Multiplies the state's time scale for this entry; 0 holds it still. Held to
    // 0..AnimationState::MAX_TIME_SCALE.
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value);

    // Seconds this entry has played, scaled by its time scale.
    float TrackTime() const { return trackTime; }
    // Jumps without raising the events passed over; events at the new time itself still come.
    void SetTrackTime(float value);
    // The time the animation is posed at: the track time wrapped into the duration when
    // looping, held at the end otherwise.
    float AnimationTime() const;
    float AnimationEnd() const { return animation->Duration(); }
    // Played to its end at least once.
    bool IsComplete() const { return trackTime >= AnimationEnd(); }

    // For a queued entry, the previous entry's track time at which this one starts; for an
    // entry waiting on an empty track, seconds left before it starts. 0 once playing.
    float Delay() const { return delay; }
    // Seconds over which this entry fades in over the one it replaces.
    float MixDuration() const { return mixDuration; }
    void SetMixDuration(float value) { mixDuration = value; }
    float MixTime() const { return mixTime; }
    // How far the fade-in has gone: 1 when done or when nothing is fading out.
    float MixFraction() const;
    // The entry's weight over the tracks beneath.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    TrackEntry* Next() const { return next; }
    TrackEntry* MixingFrom() const { return mixingFrom; }

private:
    friend class AnimationState;

    const Animation* animation = nullptr;
    bool empty = false;  // plays AnimationState::EmptyAnimation(), asked twice a track every update
    int trackIndex = 0;
    bool loop = false;
    float timeScale = 1;
    float trackTime = 0;
    float delay = 0;
    float mixDuration = 0;
    float mixTime = 0;
    float alpha = 1;
    bool eventsFromTrackTime = true;  // events at exactly trackTime are still to come
    bool started = false;
    TrackEntry* next = nullptr;
    TrackEntry* mixingFrom = nullptr;

    void Reset(const Animation& animation, int trackIndex, bool loop, float mixDuration);
    // AnimationTime from the values it depends on, for a pose laid after the entry moved on.
    static float AnimationTimeAt(float trackTime, bool loop, float duration);
};

}  // namespace engine
