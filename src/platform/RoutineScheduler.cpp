/*
 * Keeps started coroutines and delayed actions in two lists and moves them on from the main loop.
 * Start runs a routine to its first wait; after that ResumeAfterFixedStep wakes waits for a fixed
 * step, and ResumeAfterFrame wakes the other kinds, then fires due timers. Stopping or cancelling
 * sets a mark first, and marked items leave the lists in Sweep or at the end of FireTimers.
 */
#include "platform/RoutineScheduler.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : entries) DestroyChain(e.handle);
}

void RoutineScheduler::DestroyChain(Routine::Handle handle) {
    while (handle) {
        // Read before destroy, since the promise that holds the child handle dies with the frame.
        Routine::Handle child = handle.promise().child;
        handle.destroy();
        handle = child;
    }
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    handle.promise().scheduler = this;
    const std::uint64_t id = nextId++;
    entries.push_back({id, handle, owner});
    // Counted as running so that a Stop made from inside the routine can't destroy the frame being
    // executed.
    ++running;
    handle.resume();
    --running;
    Sweep();
    // A routine that ended in its first run gives an empty handle.
    return IsRunning({id}) ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (Entry& e : entries)
        if (e.id == handle.id) e.stopped = true;
    Sweep();
}

void RoutineScheduler::StopOwned(RoutineHandle handle, const Component* owner) {
    for (Entry& e : entries)
        if (e.id == handle.id && e.owner == owner) e.stopped = true;
    Sweep();
}

void RoutineScheduler::StopAllOwnedBy(const Component* owner) {
    // Without this, null would match everything started without an owner.
    if (!owner) return;
    for (Entry& e : entries)
        if (e.owner == owner) e.stopped = true;
    for (Timer& t : timers)
        if (t.owner == owner) t.cancelled = true;
    Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) {
        return e.id == handle.id && !e.stopped && !e.handle.done();
    });
}

size_t RoutineScheduler::RunningCount() const {
    return std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.stopped && !e.handle.done(); });
}

TimerHandle RoutineScheduler::After(float seconds, std::function<void()> action, Clock on, const Component* owner) {
    const double now = on == Clock::GAME ? GameTime() : RealTime();
    const std::uint64_t id = nextId++;
    timers.push_back({id, now + seconds, on, std::move(action), owner});
    return {id};
}

void RoutineScheduler::Cancel(TimerHandle handle) {
    for (Timer& t : timers)
        if (t.id == handle.id) t.cancelled = true;
}

bool RoutineScheduler::IsPending(TimerHandle handle) const {
    return std::any_of(timers.begin(), timers.end(), [&](const Timer& t) { return t.id == handle.id && !t.cancelled; });
}

bool RoutineScheduler::WaitIsOver(const Routine::promise_type& p, bool fixedPhase) const {
    using W = Routine::WaitKind;
    if (fixedPhase) return p.wait == W::FIXED_STEP && FixedStepCount() > static_cast<long>(p.until);
    switch (p.wait) {
    case W::NONE: return true;
    // The wait stored the count at which it began: one begun in frame 10 ends when the count reads
    // 11.
    case W::FRAME: return FrameCount() > static_cast<long>(p.until);
    case W::FIXED_STEP: return false;
    case W::GAME_TIME: return GameTime() >= p.until;
    case W::REAL_TIME: return RealTime() >= p.until;
    case W::CONDITION: return p.condition();
    case W::CHILD: return false;
    }
    return false;
}

// Works from the outermost routine inwards: the parent stays suspended until its child is done,
// then the child's frame is destroyed and the parent resumes in the same call.
bool RoutineScheduler::Advance(Routine::Handle handle, bool fixedPhase) {
    Routine::promise_type& p = handle.promise();
    if (p.wait == Routine::WaitKind::CHILD) {
        Advance(p.child, fixedPhase);
        if (!p.child.done()) return false;
        p.child.destroy();
        p.child = {};
    } else if (!WaitIsOver(p, fixedPhase)) {
        return false;
    }
    p.wait = Routine::WaitKind::NONE;
    handle.resume();
    return true;
}

void RoutineScheduler::ResumeAll(bool fixedPhase) {
    ++running;
    const size_t count = entries.size();  // routines started now first run at their start
    // By index, since a routine that starts another can make the vector reallocate. Nothing is
    // erased while running is above 0, so positions hold.
    for (size_t i = 0; i < count; ++i) {
        if (entries[i].stopped || entries[i].handle.done()) continue;
        Advance(entries[i].handle, fixedPhase);
    }
    --running;
    Sweep();
}

void RoutineScheduler::FireTimers() {
    // Due timers fire in order of due time, then of creation. Timers made by an action wait for
    // the next frame, so an action that re-arms itself with no delay can't spin forever.
    const std::uint64_t madeBefore = nextId;
    for (;;) {
        // Searched afresh after each action, which may have added or cancelled timers. Of two due
        // at 2.0 with ids 5 and 7, 5 goes first.
        auto due = timers.end();
        for (auto it = timers.begin(); it != timers.end(); ++it) {
            if (it->cancelled || it->id >= madeBefore) continue;
            const double now = it->clock == Clock::GAME ? GameTime() : RealTime();
            if (it->due > now) continue;
            if (due == timers.end() || it->due < due->due || (it->due == due->due && it->id < due->id)) due = it;
        }
        if (due == timers.end()) break;
        // Marked before the call, so it can't be picked again and IsPending is already false
        // inside the action.
        due->cancelled = true;
        // Moved out because the action may add a timer and reallocate the vector that holds it.
        std::function<void()> action = std::move(due->action);
        action();
    }
    std::erase_if(timers, [](const Timer& t) { return t.cancelled; });
}

void RoutineScheduler::ResumeAfterFixedStep() { ResumeAll(true); }

void RoutineScheduler::ResumeAfterFrame() {
    ResumeAll(false);
    FireTimers();
}

void RoutineScheduler::Sweep() {
    if (running > 0) return;
    std::erase_if(entries, [](Entry& e) {
        if (!e.stopped && !e.handle.done()) return false;
        DestroyChain(e.handle);
        return true;
    });
}

}  // namespace engine
