#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/Log.h"
#include "platform/skeleton/Skeleton.h"

namespace engine {

namespace {

template <typename Listener, typename... Arguments>
void Call(const Listener& listener, Arguments&... arguments) {
    if (listener) listener(arguments...);
}

// The weight an entry is laid on with over the tracks beneath.
float Weight(const TrackEntry& entry) { return entry.Alpha() * entry.MixFraction(); }

bool Listed(const std::vector<const Animation*>& list, const Animation* animation) {
    return std::find(list.begin(), list.end(), animation) != list.end();
}

// std::floor of a track time over a duration, never negative: below 2^31 truncating is flooring
// and the whole number converts back exactly, in a fraction of floorf's instructions; the rest
// (huge, infinite, NaN) goes to std::floor.
float LoopsBefore(float loops) {
    if (loops >= 0 && loops < 2147483648.0f) return static_cast<float>(static_cast<int32_t>(loops));
    return std::floor(loops);
}

// Where a queued entry starts when its delay counts from the end of `last`.
float EndTrackTime(const TrackEntry& last) {
    float duration = last.AnimationEnd();
    if (last.Loop() && duration > 0) return duration * (1 + std::floor(last.TrackTime() / duration));
    return std::max(duration, last.TrackTime());
}

}  // namespace

const Animation& AnimationState::EmptyAnimation() {
    static const Animation empty("<empty>", 0, {}, {}, {}, EventTimeline());
    return empty;
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data_) : data(std::move(data_)) {
    pending.reserve(32);
}

void AnimationState::SetTimeScale(float value) {
    timeScale = std::min(std::max(0.0f, value), MAX_TIME_SCALE);
}

const Animation* AnimationState::Find(std::string_view name) const {
    const Animation* animation = data->FindAnimation(name);
    if (!animation) Log::Write("[ERROR][Skeleton] no animation named \"" + std::string(name) + "\"");
    return animation;
}

TrackEntry* AnimationState::NewEntry(int track, const Animation& animation, bool loop) {
    TrackEntry* entry;
    if (freeEntries.empty()) {
        entry = storage.emplace_back(std::make_unique<TrackEntry>()).get();
    } else {
        entry = freeEntries.back();
        freeEntries.pop_back();
    }
    entry->Reset(animation, track, loop, defaultMix);
    return entry;
}

void AnimationState::EnsureTrack(int track) {
    if (static_cast<size_t>(track) >= tracks.size()) tracks.resize(track + 1, nullptr);
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = Find(name);
    return animation ? SetAnimation(track, *animation, loop) : nullptr;
}

TrackEntry* AnimationState::SetAnimation(int track, const Animation& animation, bool loop) {
    if (track < 0) return nullptr;
    EnsureTrack(track);
    TrackEntry* entry = NewEntry(track, animation, loop);
    if (TrackEntry* current = tracks[track]) {
        Discard(current->next);
        current->next = nullptr;
        if (current->started) {
            entry->mixingFrom = current;
        } else {
            End(current);
        }
    }
    tracks[track] = entry;
    Start(*entry);
    Deliver();
    return entry;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* animation = Find(name);
    return animation ? AddAnimation(track, *animation, loop, delay) : nullptr;
}

TrackEntry* AnimationState::AddAnimation(int track, const Animation& animation, bool loop, float delay) {
    if (track < 0) return nullptr;
    EnsureTrack(track);
    TrackEntry* entry = NewEntry(track, animation, loop);
    TrackEntry* last = tracks[track];
    if (!last) {
        tracks[track] = entry;
        entry->delay = std::max(0.0f, delay);
        if (entry->delay <= 0) Start(*entry);
        Deliver();
        return entry;
    }
    while (last->next) last = last->next;
    last->next = entry;
    if (delay <= 0) delay += EndTrackTime(*last);
    entry->delay = std::max(0.0f, delay);
    return entry;
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    if (!GetCurrent(track) || mixDuration <= 0) {
        ClearTrack(track);
        return nullptr;
    }
    TrackEntry* entry = SetAnimation(track, EmptyAnimation(), false);
    entry->mixDuration = mixDuration;
    return entry;
}

TrackEntry* AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    TrackEntry* entry = AddAnimation(track, EmptyAnimation(), false, delay);
    if (entry) entry->mixDuration = mixDuration;
    return entry;
}

void AnimationState::ClearTrack(int track) {
    TrackEntry* current = GetCurrent(track);
    if (!current) return;
    tracks[track] = nullptr;
    End(current);
    Deliver();
}

void AnimationState::ClearTracks() {
    for (TrackEntry*& current : tracks) {
        TrackEntry* entry = current;
        current = nullptr;
        if (entry) End(entry);
    }
    Deliver();
}

void AnimationState::Start(TrackEntry& entry) {
    entry.started = true;
    ++changes;
    Notify(Notification::Kind::START, entry);
}

void AnimationState::End(TrackEntry* entry) {
    ++changes;
    while (entry) {
        TrackEntry* from = entry->mixingFrom;
        Discard(entry->next);
        entry->next = nullptr;
        entry->mixingFrom = nullptr;
        if (entry->started) Notify(Notification::Kind::END, *entry);
        retired.push_back(entry);
        entry = from;
    }
}

void AnimationState::Discard(TrackEntry* queued) {
    while (queued) {
        retired.push_back(queued);
        queued = queued->next;
    }
}

void AnimationState::Update(float delta) {
    float scaled = std::max(0.0f, delta) * timeScale;
    for (size_t track = 0; track < tracks.size(); ++track) {
        if (tracks[track]) UpdateTrack(static_cast<int>(track), scaled);
    }
    Deliver();
}

void AnimationState::UpdateTrack(int track, float delta) {
    TrackEntry* entry = tracks[track];
    if (entry->delay > 0) {
        entry->delay -= delta;
        if (entry->delay > 0) return;
        delta = -entry->delay;
        entry->delay = 0;
        Start(*entry);
    }
    while (TrackEntry* next = entry->next) {
        float untilNext = std::max(0.0f, next->delay - entry->trackTime);
        if (untilNext > 0 && (entry->timeScale <= 0 || untilNext / entry->timeScale > delta)) break;
        float seconds = untilNext > 0 ? untilNext / entry->timeScale : 0;
        AdvanceTime(*entry, untilNext);
        AdvanceMixing(*entry, seconds);
        delta = std::max(0.0f, delta - seconds);
        entry->next = nullptr;
        next->delay = 0;
        next->mixingFrom = entry;
        tracks[track] = next;
        Start(*next);
        entry = next;
    }
    AdvanceTime(*entry, delta * entry->timeScale);
    if (entry->mixingFrom) AdvanceMixing(*entry, delta);
    if (entry->IsEmpty() && !entry->mixingFrom && !entry->next) {
        tracks[track] = nullptr;
        End(entry);
    }
}

void AnimationState::AdvanceTime(TrackEntry& entry, float trackDelta) {
    float from = entry.trackTime;
    entry.trackTime = from + trackDelta;
    QueueEvents(entry, from, entry.trackTime, entry.eventsFromTrackTime);
    entry.eventsFromTrackTime = false;
}

void AnimationState::QueueEvents(TrackEntry& entry, float from, float to, bool includeFrom) {
    if (entry.IsEmpty()) return;
    const Animation& animation = *entry.animation;
    const float duration = animation.Duration();
    if (!entry.loop || duration <= 0) {
        RaiseEvents(entry, from, to, includeFrom);
        bool reachesEnd = (includeFrom ? from <= duration : from < duration) && to >= duration;
        if (reachesEnd) Notify(Notification::Kind::COMPLETE, entry);
        return;
    }
    const double firstLoop = LoopsBefore(from / duration);
    const double lastLoop = LoopsBefore(to / duration);
    if (firstLoop >= lastLoop && animation.Events().Empty()) return;  // what the walk would find: nothing
    WalkLoops(entry, from, to, includeFrom, firstLoop, lastLoop);
}

// Loop by loop, so that each crossing raises its events and its completion in order. A step
// across more loops than MAX_LOOPS_PER_STEP (a tiny duration, a huge time scale) skips to its
// last loop: a step's cost stays bounded whatever it spans.
void AnimationState::WalkLoops(TrackEntry& entry, float from, float to, bool includeFrom, double firstLoop,
                               double lastLoop) {
    const float duration = entry.animation->Duration();
    for (int walked = 0;; ++walked) {
        const double loop = walked < MAX_LOOPS_PER_STEP ? firstLoop + walked : lastLoop;
        const auto offset = static_cast<float>(loop * duration);
        const bool first = walked == 0;
        const float low = first ? from - offset : 0;
        const float high = loop >= lastLoop ? to - offset : duration;
        RaiseEvents(entry, low, high, first ? includeFrom : true);
        if (loop >= lastLoop) return;
        Notify(Notification::Kind::COMPLETE, entry);
    }
}

void AnimationState::RaiseEvents(TrackEntry& entry, float from, float to, bool includeFrom) {
    const EventTimeline& events = entry.animation->Events();
    if (events.Empty()) return;
    for (const Event& event : events.Between(from, to, includeFrom)) Notify(Notification::Kind::EVENT, entry, &event);
}

void AnimationState::AdvanceMixing(TrackEntry& entry, float seconds) {
    TrackEntry* from = entry.mixingFrom;
    if (!from) return;
    from->trackTime += seconds * from->timeScale;
    AdvanceMixing(*from, seconds);
    entry.mixTime += seconds;
    if (entry.mixTime >= entry.mixDuration) {
        entry.mixingFrom = nullptr;
        End(from);
    }
}

void AnimationState::Notify(Notification::Kind kind, TrackEntry& entry, const Event* event) {
    pending.push_back({kind, &entry, event});
}

void AnimationState::Deliver() {
    if (delivering || (pending.empty() && retired.empty())) return;
    delivering = true;
    // Indexed: handlers may append while this runs.
    for (size_t i = 0; i < pending.size(); ++i) {
        Notification notification = pending[i];
        TrackEntry& entry = *notification.entry;
        switch (notification.kind) {
        case Notification::Kind::START:
            Call(entry.listeners.onStart, entry);
            Call(listeners.onStart, entry);
            break;
        case Notification::Kind::EVENT:
            Call(entry.listeners.onEvent, entry, *notification.event);
            Call(listeners.onEvent, entry, *notification.event);
            break;
        case Notification::Kind::COMPLETE:
            Call(entry.listeners.onComplete, entry);
            Call(listeners.onComplete, entry);
            break;
        case Notification::Kind::END:
            Call(entry.listeners.onEnd, entry);
            Call(listeners.onEnd, entry);
            break;
        }
    }
    pending.clear();
    delivering = false;
    freeEntries.insert(freeEntries.end(), retired.begin(), retired.end());
    retired.clear();
}

void AnimationState::Apply(Skeleton& skeleton) {
    ApplyWhenRead(skeleton);
    skeleton.Settle();
}

void AnimationState::ApplyWhenRead(Skeleton& skeleton) {
    assert(&skeleton.Data() == data.get());
    if (owedTo && owedTo != &skeleton) owedTo->Settle();
    if (owedTo && owedSample.animation) {
        if (ResetsAtNextApply(owedSample.animation)) owedSample.animation = nullptr;
        else owedTo->Settle();
    }
    if (!owedTo) {
        skeleton.Settle();  // what another state owes it comes first
        posedSinceLaid = posed;
    } else if (!posedSinceLaidHoldsPosed) {
        for (const Animation* animation : posed)
            if (!Listed(posedSinceLaid, animation)) posedSinceLaid.push_back(animation);
    }
    posedSinceLaidHoldsPosed = true;
    if (listedAt != changes) {
        ListPosed();
        listedAt = changes;
        posedSinceLaidHoldsPosed = false;
    }
    owedSteps.clear();
    for (const TrackEntry* current : tracks) {
        if (current && current->started) PlanEntry(skeleton, *current);
    }
    owedTo = &skeleton;
    skeleton.Owe(this);
}

void AnimationState::SampleWhenRead(Skeleton& skeleton, const Animation& animation, float time, float alpha) {
    if (owedTo != &skeleton || owedSample.animation) {
        animation.Sample(skeleton, time, alpha);
        return;
    }
    animation.ApplyAttachments(skeleton, time, alpha);
    owedSample = {&animation, time, alpha};
}

// Every property an animation the last apply posed keys is reset to the setup pose or
// overwritten at full weight by the next apply's pose, as laid at once. Not so for one only
// earlier unlaid applies posed: laid at once, its reset would have come before the sample.
bool AnimationState::ResetsAtNextApply(const Animation* animation) const { return Listed(posed, animation); }

AnimationState::~AnimationState() {
    if (owedTo) owedTo->Owe(nullptr);
}

void AnimationState::ListPosed() {
    posed.clear();
    for (const TrackEntry* current : tracks) {
        if (!current || !current->started) continue;
        for (const TrackEntry* entry = current; entry; entry = entry->mixingFrom)
            if (!Listed(posed, entry->animation)) posed.push_back(entry->animation);
    }
}

// What the applies since the last laid pose would have left, laid at once: a property the last
// apply keys is reset or overwritten at full weight before it is laid, so the applies before
// it cannot show through; one only earlier applies keyed ends at the setup pose, as the apply
// after its last keying would have put it; the rest keep what they had.
void AnimationState::Settle() {
    Skeleton& skeleton = *owedTo;
    owedTo = nullptr;
    ResetPosedToSetup(skeleton);
    for (const PoseStep& step : owedSteps) {
        const float time = TrackEntry::AnimationTimeAt(step.trackTime, step.loop, step.animation->Duration());
        if (step.incoming) step.animation->ApplyFadingOutPose(skeleton, time, step.alpha, step.fade, *step.incoming);
        else step.animation->ApplyPose(skeleton, time, step.alpha);
    }
    if (owedSample.animation) {
        owedSample.animation->ApplyPose(skeleton, owedSample.time, owedSample.alpha, MixFrom::SETUP);
        owedSample.animation = nullptr;
    }
}

// A reset puts fixed values back, so it is made once per animation however often that animation
// is posed. Nor is it made for an animation an entry lays on at full weight: that overwrites
// every property the animation keys whatever the property held, and each timeline reads no
// property but its own, so the values beneath cannot show through.
void AnimationState::ResetPosedToSetup(Skeleton& skeleton) const {
    for (const Animation* animation : posedSinceLaid)
        if (!Listed(posed, animation)) animation->ResetToSetup(skeleton);
    for (const Animation* animation : posed)
        if (!OwedInFull(animation)) animation->ResetToSetup(skeleton);
}

// An entry's own step (not a fading-out one) at full weight. Read from the steps rather than
// listed at each apply: the pose is read far less often than it is applied.
bool AnimationState::OwedInFull(const Animation* animation) const {
    for (const PoseStep& step : owedSteps)
        if (step.animation == animation && !step.incoming && step.alpha >= 1) return true;
    return false;
}

// Attachments are laid at once (no reset touches them, and no other timeline reads them), the
// rest is kept for Settle.
void AnimationState::PlanEntry(Skeleton& skeleton, const TrackEntry& entry) {
    if (entry.mixingFrom) PlanFadingOut(skeleton, *entry.mixingFrom, entry);
    const float alpha = Weight(entry);
    LayAttachments(skeleton, entry, alpha);
    owedSteps.push_back({entry.animation, nullptr, entry.trackTime, entry.loop, alpha, 0});
}

void AnimationState::PlanFadingOut(Skeleton& skeleton, const TrackEntry& from, const TrackEntry& to) {
    if (from.mixingFrom) PlanFadingOut(skeleton, *from.mixingFrom, from);
    const float alpha = Weight(from);
    const float fade = to.MixFraction();
    LayAttachments(skeleton, from, Animation::FadedAlpha(alpha, fade));
    owedSteps.push_back({from.animation, to.animation, from.trackTime, from.loop, alpha, fade});
}

// Most animations key no attachment: those need not know their time now.
void AnimationState::LayAttachments(Skeleton& skeleton, const TrackEntry& entry, float alpha) {
    if (entry.animation->AttachmentTimelines().empty()) return;
    entry.animation->ApplyAttachments(skeleton, entry.AnimationTime(), alpha);
}

}  // namespace engine
