#pragma once
// Lets a screen act on the raw pointer events of an object (the release of a finger on the
// battlefield's scroll view). It takes only the kinds of events it has actions for, so an
// object with presses only does not steal drags from a scroll view above it.
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class EventTrigger : public ComponentOf<EventTrigger, PointerHandler> {
public:
    using PointerEvent = UiEvent<const PointerEventData&>;

    PointerEvent onPointerDown, onPointerUp, onPointerClick;
    PointerEvent onPointerEnter, onPointerExit;
    PointerEvent onBeginDrag, onDrag, onEndDrag;
    PointerEvent onScroll;

    bool HandlesPress() const override;
    bool HandlesDrag() const override;
    bool HandlesHover() const override;
    bool HandlesScroll() const override { return onScroll.ListenerCount() > 0; }

    void OnPointerDown(PointerEventData& event) override { onPointerDown.Invoke(event); }
    void OnPointerUp(PointerEventData& event) override { onPointerUp.Invoke(event); }
    void OnPointerClick(PointerEventData& event) override { onPointerClick.Invoke(event); }
    void OnPointerEnter(PointerEventData& event) override { onPointerEnter.Invoke(event); }
    void OnPointerExit(PointerEventData& event) override { onPointerExit.Invoke(event); }
    void OnBeginDrag(PointerEventData& event) override { onBeginDrag.Invoke(event); }
    void OnDrag(PointerEventData& event) override { onDrag.Invoke(event); }
    void OnEndDrag(PointerEventData& event) override { onEndDrag.Invoke(event); }
    void OnScroll(PointerEventData& event) override { onScroll.Invoke(event); }
};

}  // namespace engine
