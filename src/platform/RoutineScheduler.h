#pragma once
// Runs the timed routines and timers of the game on the main loop. Game-time waits stop while
// the time scale is 0; real-time ones do not. Work owned by a component ends with it.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Routine.h"
#include "platform/Time.h"

namespace engine {

class Component;

struct TimerHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

enum class Clock { GAME, REAL };

class RoutineScheduler {
public:
    explicit RoutineScheduler(const TimeState& time) : clock(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Routine routine, Component* owner = nullptr);
    void Stop(RoutineHandle handle);
    // Stops the routine only if `owner` started it: a copied component carries its original's
    // handles, and must not stop the original's routines with them.
    void StopOwned(RoutineHandle handle, const Component* owner);
    void StopAllOwnedBy(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const;

    // Calls the action once after a delay on the given clock.
    TimerHandle After(float seconds, std::function<void()> action, Clock on = Clock::GAME,
                      const Component* owner = nullptr);
    void Cancel(TimerHandle handle);
    bool IsPending(TimerHandle handle) const;

    // Called by the main loop: after each fixed step, and once per frame after the updates.
    void ResumeAfterFixedStep();
    void ResumeAfterFrame();

    double GameTime() const { return clock.inFixedStep ? clock.fixedTime : clock.time; }
    double RealTime() const { return clock.unscaledTime; }
    long FrameCount() const { return clock.frameCount; }
    long FixedStepCount() const { return clock.fixedStepCount; }

private:
    struct Entry {
        std::uint64_t id;
        Routine::Handle handle;
        const Component* owner;
        bool stopped = false;
    };
    struct Timer {
        std::uint64_t id;
        double due;
        Clock clock;
        std::function<void()> action;
        const Component* owner;
        bool cancelled = false;
    };
    // Advances a routine's chain of nested routines if its innermost wait is over.
    bool Advance(Routine::Handle handle, bool fixedPhase);
    bool WaitIsOver(const Routine::promise_type& p, bool fixedPhase) const;
    void ResumeAll(bool fixedPhase);
    void FireTimers();
    void Sweep();
    static void DestroyChain(Routine::Handle handle);

    const TimeState& clock;
    std::vector<Entry> entries;
    std::vector<Timer> timers;
    std::uint64_t nextId = 1;
    int running = 0;  // > 0 while routines are being resumed: destruction waits for Sweep
};

}  // namespace engine
