/*
 * Detaches the object from the event system before Disabled runs.
 */
#include "platform/ui/PointerHandler.h"

#include "platform/ui/EventSystem.h"

namespace engine {

void PointerHandler::OnDisable() {
    EventSystem::ForgetEverywhere(gameObject());
    Disabled();
}

}  // namespace engine
