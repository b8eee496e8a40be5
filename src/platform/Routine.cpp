#include "platform/Routine.h"

#include <exception>

#include "platform/Log.h"
#include "platform/RoutineScheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

void Routine::promise_type::unhandled_exception() {
    // A failing routine is a bug in a rule; it ends that routine and is logged, as a failing
    // frame update would be, rather than taking the whole game down.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Write(std::string("[ERROR][Routine] ") + e.what());
    } catch (...) {
        Log::Write("[ERROR][Routine] unknown exception");
    }
    wait = WaitKind::NONE;
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = WaitKind::GAME_TIME;
    until = scheduler->GameTime() + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = WaitKind::REAL_TIME;
    until = scheduler->RealTime() + w.seconds;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = WaitKind::FRAME;
    until = static_cast<double>(scheduler->FrameCount());
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForFixedUpdate) {
    wait = WaitKind::FIXED_STEP;
    until = static_cast<double>(scheduler->FixedStepCount());
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    wait = WaitKind::CONDITION;
    condition = std::move(w.condition);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& nested) {
    wait = WaitKind::CHILD;
    child = nested.Release();
    child.promise().scheduler = scheduler;
    child.resume();  // runs at once until its first wait, as a started routine does
    return {};
}

}  // namespace engine
