#pragma once
// A component that takes pointer events from the EventSystem. The event system gives a press
// to the nearest object, from the one under the pointer upwards, with a handler that takes
// presses, and a drag to the nearest one with a handler that takes drags; every enabled
// handler of that object then receives the event.
#include "platform/Component.h"
#include "platform/ui/PointerEventData.h"

namespace engine {

class PointerHandler : public Component {
public:
    virtual bool HandlesPress() const { return false; }  // down, up and click
    virtual bool HandlesDrag() const { return false; }
    virtual bool HandlesHover() const { return false; }  // enter and exit
    virtual bool HandlesScroll() const { return false; }

    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    // At the press, to the object that would take a drag (a scroll view stops moving).
    virtual void OnInitializePotentialDrag(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
    virtual void OnScroll(PointerEventData&) {}

    // Every pointer lets go of the object first, so no event reaches a handler that is off.
    void OnDisable() final;

protected:
    // What a handler does when it is disabled, after the pointers let go.
    virtual void Disabled() {}
};

}  // namespace engine
