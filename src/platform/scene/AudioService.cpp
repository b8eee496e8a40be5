/*
 * Holds one unowned engine pointer, which scopes replace and restore, so they must end in reverse
 * order.
 */
#include "platform/scene/AudioService.h"

namespace engine {

namespace {
AudioEngine* current = nullptr;
}

AudioEngine* AudioService::Current() { return current; }

AudioService::Scope::Scope(AudioEngine& audio) : previous(current) { current = &audio; }

AudioService::Scope::~Scope() { current = previous; }

}  // namespace engine
