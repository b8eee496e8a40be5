#pragma once
// Turns the input model's touches (the mouse's left button is the first touch on a machine
// without a touch screen) into pointer events for the controls, one pointer per finger:
// - a press goes to the handler object under the finger (see PointerHandler), its release
//   back to it, and a click follows when the finger comes up over the same object;
// - once a finger moves `pixelDragThreshold` pixels from where it pressed, the nearest drag
//   handler under the press starts a drag; a pressed control that is not that handler is let
//   go without a click, so a drag across a button in a scroll view scrolls and does not click;
// - hover (enter and exit) follows the mouse, or every finger on a touch screen; the mouse
//   wheel scrolls the scroll handler under the mouse.
// One per scene; it works in its Update.
#include <map>
#include <vector>

#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/UiRaycaster.h"

namespace engine {

class PointerHandler;

class EventSystem : public ComponentOf<EventSystem> {
public:
    static constexpr int MOUSE_POINTER_ID = -1;  // the hovering mouse, apart from touch 0
    static constexpr int DEFAULT_DRAG_THRESHOLD = 10;

    EventSystem() = default;
    // A copy takes the settings, never the pointers.
    EventSystem(const EventSystem& other);

    int pixelDragThreshold = DEFAULT_DRAG_THRESHOLD;

    // The most recently enabled event system, if any.
    static EventSystem* current();
    // Every event system lets go of the object (it was disabled or destroyed).
    static void ForgetEverywhere(const GameObject& object);

    // Whether the mouse (or, on a touch screen, any finger) is over a raycast-target picture.
    bool IsPointerOverGameObject() const;
    // Whether that finger (MOUSE_FINGER_ID: also the mouse without a touch screen) is over one.
    bool IsPointerOverControl(int fingerId) const;
    std::vector<RaycastHit> RaycastAll(Vec2 screen) const;
    // A pointer that is down or hovering; nullptr otherwise.
    const PointerEventData* Pointer(int pointerId) const;

    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    using Handles = bool (PointerHandler::*)() const;
    using Event = void (PointerHandler::*)(PointerEventData&);

    void ProcessTouch(const Touch& touch, bool hovers);
    void ProcessMouse(const Input& input);
    void ReleaseVanished(const std::vector<Touch>& touches, bool hovers);
    void Press(PointerEventData& pointer, bool hovers);
    void Move(PointerEventData& pointer, Vec2 position, bool hovers);
    void Release(PointerEventData& pointer, bool completed, bool hovers);
    void UpdateHover(PointerEventData& pointer, GameObject* hit);
    bool PassedDragThreshold(const PointerEventData& pointer) const;
    GameObject* TopHit(Vec2 screen) const;
    bool IsOverControl(Vec2 screen) const { return TopHit(screen) != nullptr; }
    static GameObject* FindHandler(GameObject* from, Handles handles);
    static void Send(GameObject* target, PointerEventData& pointer, Event event);
    void Forget(const GameObject& object);

    std::map<int, PointerEventData> pointers;
};

}  // namespace engine
