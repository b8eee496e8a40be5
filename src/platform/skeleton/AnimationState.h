#pragma once
// Plays animations of one SkeletonData on numbered tracks and poses skeletons with them.
// Higher tracks are laid over lower ones (a block overlay on track 1 over the body on track 0).
//
// Time: Update(delta) advances every track by delta × the state's time scale × each entry's
// time scale, starts queued entries, and raises the notifications (start, event, complete,
// end) of what the time passed over, each exactly once and in time order, however large the
// delta: a looping entry raises an event once per loop it crosses. Apply(skeleton) only poses.
// Entries fading out play on but raise no events.
//
// Queueing: AddAnimation with a delay above 0 starts the entry when the previous entry has
// played that many seconds of its own track time; a delay of 0 or less starts it that many
// seconds after the previous entry's end (for a looping entry, the end of the loop in
// progress when the call is made). On an empty track the entry waits `delay` seconds.
//
// Mixing: an entry fades in over its mix duration (the state's default mix when set) on top
// of the entry it replaced. A property both key crossfades; one only the old entry keys
// eases back to the pose beneath. SetEmptyAnimation fades a whole track out; the track is
// cleared when the fade is over.
//
// Handlers may call back into the state: notifications raised meanwhile are delivered after
// the ones already waiting.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/skeleton/Animation.h"
#include "platform/skeleton/AnimationListeners.h"
#include "platform/skeleton/PoseVersion.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/TrackEntry.h"

namespace engine {

class Skeleton;

class AnimationState : private OwedPose {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;
    ~AnimationState();

    // The animation with no timelines that an empty entry plays.
    static const Animation& EmptyAnimation();

    // Time scales (the state's, an entry's) are held to 0..MAX_TIME_SCALE.
    static constexpr float MAX_TIME_SCALE = 100;
    // The most loops of a looping entry whose events and completions one update raises.
    static constexpr int MAX_LOOPS_PER_STEP = 64;

    // Called on every entry's notifications, after the entry's own listeners.
    AnimationListeners listeners;

    const SkeletonData& Data() const { return *data; }
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value);
    float DefaultMix() const { return defaultMix; }
    void SetDefaultMix(float seconds) { defaultMix = seconds; }

    void Update(float delta);
    // Poses the skeleton (which must be of this state's SkeletonData) from the tracks, lowest
    // first. Every property an active entry keys, or one keyed at the previous Apply, starts
    // from the setup pose, so nothing is left stuck when an entry ends; the rest keep what
    // they had. A state poses one skeleton.
    void Apply(Skeleton& skeleton);
    // The same pose, laid when the skeleton is next read: attachments change now, bone poses
    // and slot colours when one of them is next read or written (through the skeleton or a
    // kept pointer), as the tracks stood at this call. Applies that nobody reads in
    // between cost only their attachments, and the pose read is the one Apply would have left.
    void ApplyWhenRead(Skeleton& skeleton);
    // Animation::Sample over what Apply left (an archer's draw pose over its tracks), owed with
    // the pose while the skeleton owes this state one: attachments change now, the rest when
    // read. The next apply drops it unlaid when it resets or overwrites everything the animation
    // keys (the last apply posed the animation); otherwise lays it first.
    void SampleWhenRead(Skeleton& skeleton, const Animation& animation, float time, float alpha = 1);

    // Replaces whatever the track plays, dropping what was queued. An unknown name changes
    // nothing, logs an error and returns null. `animation` must outlive its entries and the
    // first pose laid after they end.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    TrackEntry* SetAnimation(int track, const Animation& animation, bool loop);
    // Queues after the last entry of the track (see Queueing above).
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
    TrackEntry* AddAnimation(int track, const Animation& animation, bool loop, float delay);
    // Fades the track out over mixDuration; with no fade, or on an empty track, clears it
    // and returns null.
    TrackEntry* SetEmptyAnimation(int track, float mixDuration);
    // Queues a fade-out of the track after its last entry.
    TrackEntry* AddEmptyAnimation(int track, float mixDuration, float delay);
    void ClearTrack(int track);
    void ClearTracks();

    // The entry playing on the track (or waiting on it); null for an empty track.
    TrackEntry* GetCurrent(int track) const {
        return track >= 0 && static_cast<size_t>(track) < tracks.size() ? tracks[track] : nullptr;
    }

private:
    struct Notification {
        enum class Kind : uint8_t { START, EVENT, COMPLETE, END };
        Kind kind;
        TrackEntry* entry;
        const Event* event;
    };

    std::shared_ptr<const SkeletonData> data;
    std::vector<TrackEntry*> tracks;
    float timeScale = 1;
    float defaultMix = 0;
    std::vector<std::unique_ptr<TrackEntry>> storage;
    std::vector<TrackEntry*> freeEntries;
    std::vector<TrackEntry*> retired;  // left their tracks; reused once notifications are delivered
    // One animation laid by an apply: plainly, or fading out for `incoming`. The entry's track
    // time, not its animation time: most poses are never read, and the wrap is made only for
    // the ones that are.
    struct PoseStep {
        const Animation* animation;
        const Animation* incoming;
        float trackTime;
        bool loop;
        float alpha, fade;
    };

    std::vector<Notification> pending;
    bool delivering = false;
    std::vector<const Animation*> posed;           // by the last apply
    std::vector<const Animation*> posedSinceLaid;  // by the applies since the last laid one, that one included
    std::vector<PoseStep> owedSteps;               // of the last apply, while not laid
    Skeleton* owedTo = nullptr;
    struct Sample {
        const Animation* animation = nullptr;  // none owed
        float time = 0, alpha = 0;
    };
    Sample owedSample;  // laid after owedSteps
    // What the tracks play changes only when an entry starts or ends: `posed` is listed again,
    // and merged into `posedSinceLaid`, only after such a change.
    uint64_t changes = 0;   // entries started or ended
    uint64_t listedAt = 0;  // `changes` when `posed` was listed
    bool posedSinceLaidHoldsPosed = true;

    const Animation* Find(std::string_view name) const;
    TrackEntry* NewEntry(int track, const Animation& animation, bool loop);
    void EnsureTrack(int track);
    void Start(TrackEntry& entry);
    void End(TrackEntry* entry);
    void Discard(TrackEntry* queued);
    void UpdateTrack(int track, float delta);
    void AdvanceTime(TrackEntry& entry, float trackDelta);
    void AdvanceMixing(TrackEntry& entry, float seconds);
    void QueueEvents(TrackEntry& entry, float from, float to, bool includeFrom);
    void WalkLoops(TrackEntry& entry, float from, float to, bool includeFrom, double firstLoop, double lastLoop);
    void RaiseEvents(TrackEntry& entry, float from, float to, bool includeFrom);
    void Notify(Notification::Kind kind, TrackEntry& entry, const Event* event = nullptr);
    void Deliver();
    void ListPosed();
    void ResetPosedToSetup(Skeleton& skeleton) const;
    bool OwedInFull(const Animation* animation) const;
    bool ResetsAtNextApply(const Animation* animation) const;
    void PlanEntry(Skeleton& skeleton, const TrackEntry& entry);
    void PlanFadingOut(Skeleton& skeleton, const TrackEntry& from, const TrackEntry& to);
    static void LayAttachments(Skeleton& skeleton, const TrackEntry& entry, float alpha);
    void Settle() override;
    void Forget() override {
        owedTo = nullptr;
        owedSample.animation = nullptr;
    }
};

}  // namespace engine
