/*
 * Claims event kinds by counting listeners: a single listener claims its whole group, so
 * onPointerUp alone makes the object take presses.
 */
#include "platform/ui/EventTrigger.h"

namespace engine {

bool EventTrigger::HandlesPress() const {
    return onPointerDown.ListenerCount() + onPointerUp.ListenerCount() + onPointerClick.ListenerCount() > 0;
}

bool EventTrigger::HandlesDrag() const {
    return onBeginDrag.ListenerCount() + onDrag.ListenerCount() + onEndDrag.ListenerCount() > 0;
}

bool EventTrigger::HandlesHover() const {
    return onPointerEnter.ListenerCount() + onPointerExit.ListenerCount() > 0;
}

}  // namespace engine
