/*
 * Runs an action from a routine that first waits for the next frame.
 */
#include "services/LaterFrame.h"

#include "platform/Engine.h"
#include "platform/Routine.h"

namespace {
// Takes the action by value: the routine's frame must own it, since Run has returned by the time
// it is called.
engine::Routine RunNextFrame(std::function<void()> action) {
    co_await engine::NextFrame{};
    action();
}
}  // namespace

bool LaterFrame::Run(std::function<void()> action) {
    if (!engine::Engine::HasCurrent()) return false;
    engine::Engine::Current().routines().Start(RunNextFrame(std::move(action)));
    return true;
}
