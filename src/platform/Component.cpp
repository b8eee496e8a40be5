/*
 * Forwards a component's requests to its object and to the current engine's routines, which it
 * addresses with itself as owner.
 */
#include "platform/Component.h"

#include <cstring>

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace engine {

void* ClearedMemory(size_t size) {
    void* memory = ::operator new(size);
    std::memset(memory, 0, size);
    return memory;
}

Transform& Component::transform() const { return owner->transform(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // The flag is stored even when no hook runs: a component not yet awoken, or on an object that
    // is not live or active, only remembers it.
    if (!owner || !owner->IsLive() || !awoken || !owner->activeInHierarchy()) return;
    if (value) owner->NotifyEnable(*this);
    else owner->NotifyDisable(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Engine::Current().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) { Engine::Current().routines().StopOwned(handle, this); }

void Component::StopAllRoutines() { Engine::Current().routines().StopAllOwnedBy(this); }

}  // namespace engine
