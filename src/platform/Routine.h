#pragma once
// Timed routines as C++20 coroutines:
//
//     Routine Unit::DelayedDeath() {
//         co_await WaitForSeconds(4);   // game time: stops while the time scale is 0
//         gameObject().SetActive(false);
//     }
//
// A routine may also await NextFrame{}, WaitForSecondsRealtime, WaitUntil, WaitForFixedUpdate
// or another Routine (which then runs to its end first).
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
struct NextFrame {};
struct WaitForFixedUpdate {};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
};

class RoutineScheduler;

class Routine {
public:
    enum class WaitKind { NONE, FRAME, FIXED_STEP, GAME_TIME, REAL_TIME, CONDITION, CHILD };

    struct promise_type {
        WaitKind wait = WaitKind::NONE;
        double until = 0;
        std::function<bool()> condition;
        std::coroutine_handle<promise_type> child;
        RoutineScheduler* scheduler = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForFixedUpdate);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(Routine&& child);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

// Identifies a started routine; stopping a finished one does nothing.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine
