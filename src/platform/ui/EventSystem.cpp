/*
 * Compares each frame's touches with the pointers remembered by id and turns the differences into
 * presses, moves and releases. A finger's entry lives from its first touch to its release; without
 * a touch screen one more entry follows the hovering mouse. Press and drag events go to the
 * objects recorded at the press, not to whatever lies under the finger later. Handlers may switch
 * controls off while events are being sent, so Forget clears such objects from the pointers, and
 * the code after a Send reads the pointer again.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/ui/PointerHandler.h"

namespace engine {

namespace {

// Enabled event systems in the order they were enabled; main thread only.
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}

bool HasEnded(const Touch& touch) { return touch.phase == TouchPhase::ENDED || touch.phase == TouchPhase::CANCELED; }

}  // namespace

EventSystem::EventSystem(const EventSystem& other) : ComponentOf(other), pixelDragThreshold(other.pixelDragThreshold) {}

// The last one enabled wins; when it is disabled, the one enabled before it takes over again.
EventSystem* EventSystem::current() { return Enabled().empty() ? nullptr : Enabled().back(); }

void EventSystem::ForgetEverywhere(const GameObject& object) {
    for (EventSystem* system : Enabled()) system->Forget(object);
}

void EventSystem::OnEnable() { Enabled().push_back(this); }

void EventSystem::OnDisable() {
    std::erase(Enabled(), this);
    // No up, end-drag or exit events are sent. A finger still down counts as a new press once the
    // system is enabled again.
    pointers.clear();
}

std::vector<RaycastHit> EventSystem::RaycastAll(Vec2 screen) const {
    return UiRaycaster::RaycastAll(*gameObject().world(), screen);
}

GameObject* EventSystem::TopHit(Vec2 screen) const {
    const std::vector<RaycastHit> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

bool EventSystem::IsPointerOverGameObject() const {
    const Input& input = Engine::Current().input();
    if (!input.TouchSupported()) return IsOverControl(input.MousePosition());
    return std::any_of(input.Touches().begin(), input.Touches().end(),
                       [this](const Touch& t) { return IsOverControl(t.position); });
}

bool EventSystem::IsPointerOverControl(int fingerId) const {
    const Input& input = Engine::Current().input();
    for (const Touch& touch : input.Touches())
        if (touch.fingerId == fingerId) return IsOverControl(touch.position);
    // While the button is up the mouse has no touch in the list, so its position answers instead.
    if (fingerId == Input::MOUSE_FINGER_ID && !input.TouchSupported()) return IsOverControl(input.MousePosition());
    return false;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers.find(pointerId);
    return it == pointers.end() ? nullptr : &it->second;
}

// Current touches come first, then fingers that left the list without an ended phase, and last the
// mouse, whose hover and wheel are handled apart from its button.
void EventSystem::Update() {
    const Input& input = Engine::Current().input();
    const bool fingersHover = input.TouchSupported();
    // A copy: controls may act on the input while they handle events.
    const std::vector<Touch> touches = input.Touches();
    for (const Touch& touch : touches) ProcessTouch(touch, fingersHover);
    ReleaseVanished(touches, fingersHover);
    ProcessMouse(input);
}

void EventSystem::ProcessTouch(const Touch& touch, bool hovers) {
    // A finger seen for the first time is pressed even if its touch is already ending, so a tap
    // that fits in one frame still gets its down and up and can click.
    auto [entry, isNew] = pointers.try_emplace(touch.fingerId);
    PointerEventData& pointer = entry->second;
    if (isNew) {
        pointer.pointerId = touch.fingerId;
        pointer.position = touch.position;
        Press(pointer, hovers);
    } else if (touch.position != pointer.position) {
        Move(pointer, touch.position, hovers);
    }
    if (HasEnded(touch)) {
        // The last movement was applied above, so the release is judged at the final position. A
        // cancelled touch sends the up event but no click.
        Release(pointer, touch.phase == TouchPhase::ENDED, hovers);
        pointers.erase(touch.fingerId);
    }
}

void EventSystem::ReleaseVanished(const std::vector<Touch>& touches, bool hovers) {
    for (auto it = pointers.begin(); it != pointers.end();) {
        // The mouse entry has an id of its own that is not a finger's, so without this test it
        // would be released every frame.
        const bool present = it->first == MOUSE_POINTER_ID ||
                             std::any_of(touches.begin(), touches.end(),
                                         [&](const Touch& t) { return t.fingerId == it->first; });
        if (present) {
            ++it;
            continue;
        }
        Release(it->second, false, hovers);
        it = pointers.erase(it);
    }
}

void EventSystem::ProcessMouse(const Input& input) {
    if (input.TouchSupported()) {
        // If touch support appears after the mouse was tracked, the hovered control still gets its
        // exit event before the entry goes.
        if (auto it = pointers.find(MOUSE_POINTER_ID); it != pointers.end()) {
            UpdateHover(it->second, nullptr);
            pointers.erase(it);
        }
        return;
    }
    PointerEventData& mouse = pointers[MOUSE_POINTER_ID];
    mouse.pointerId = MOUSE_POINTER_ID;
    mouse.delta = input.MousePosition() - mouse.position;
    mouse.position = input.MousePosition();
    // A still mouse over nothing stays over nothing: no raycast (every frame of a headless run).
    if (mouse.delta == Vec2{} && !mouse.pointerEnter && input.MouseScrollDelta() == 0) return;
    // Over a control this runs even for a still mouse, because the control may move away beneath
    // it.
    GameObject* hit = TopHit(mouse.position);
    UpdateHover(mouse, hit);
    if (input.MouseScrollDelta() != 0) {
        mouse.scrollDelta = {0, input.MouseScrollDelta()};
        Send(FindHandler(hit, &PointerHandler::HandlesScroll), mouse, &PointerHandler::OnScroll);
    }
}

void EventSystem::Press(PointerEventData& pointer, bool hovers) {
    pointer.pressPosition = pointer.position;
    pointer.delta = {};
    pointer.eligibleForClick = true;
    pointer.dragging = false;
    // Set before OnInitializePotentialDrag goes out, so that a handler can clear it there and let
    // the first movement start the drag.
    pointer.useDragThreshold = true;
    GameObject* hit = TopHit(pointer.position);
    if (hovers) UpdateHover(pointer, hit);
    // Press and drag are looked up separately and may have different owners, such as a button and
    // the scroll view around it.
    pointer.pointerPress = FindHandler(hit, &PointerHandler::HandlesPress);
    pointer.pointerDrag = FindHandler(hit, &PointerHandler::HandlesDrag);
    Send(pointer.pointerPress, pointer, &PointerHandler::OnPointerDown);
    Send(pointer.pointerDrag, pointer, &PointerHandler::OnInitializePotentialDrag);
}

bool EventSystem::PassedDragThreshold(const PointerEventData& pointer) const {
    if (!pointer.useDragThreshold) return true;
    const float threshold = static_cast<float>(pixelDragThreshold);
    // Squared lengths avoid a root: with a threshold of 10, a move of (6, 8) gives 100 >= 100 and
    // starts the drag.
    return (pointer.position - pointer.pressPosition).SqrLength() >= threshold * threshold;
}

void EventSystem::Move(PointerEventData& pointer, Vec2 position, bool hovers) {
    pointer.delta = position - pointer.position;
    pointer.position = position;
    if (hovers) UpdateHover(pointer, TopHit(position));
    if (pointer.pointerDrag && !pointer.dragging && PassedDragThreshold(pointer)) {
        pointer.dragging = true;
        Send(pointer.pointerDrag, pointer, &PointerHandler::OnBeginDrag);
        // An object that handles both press and drag keeps its press and can still be clicked
        // after dragging.
        if (pointer.pointerPress && pointer.pointerPress != pointer.pointerDrag) {
            GameObject* pressed = pointer.pointerPress;
            // Cleared before the up event is sent, so the final release finds no pressed control
            // and sends neither a second up nor a click.
            pointer.pointerPress = nullptr;
            pointer.eligibleForClick = false;
            Send(pressed, pointer, &PointerHandler::OnPointerUp);
        }
    }
    // The movement that starts a drag also delivers the first OnDrag. The flag is tested again
    // because OnBeginDrag may have led to Forget.
    if (pointer.dragging) Send(pointer.pointerDrag, pointer, &PointerHandler::OnDrag);
}

void EventSystem::Release(PointerEventData& pointer, bool completed, bool hovers) {
    GameObject* pressed = pointer.pointerPress;
    Send(pressed, pointer, &PointerHandler::OnPointerUp);
    // The release may have switched the control off; then it has let go and gets no click.
    const bool stillPressed = pressed && pointer.pointerPress == pressed;
    // Comparing handlers rather than hit objects lets a finger go down on a button's label and
    // come up on its background and still click.
    if (completed && stillPressed && pointer.eligibleForClick &&
        FindHandler(TopHit(pointer.position), &PointerHandler::HandlesPress) == pressed)
        Send(pressed, pointer, &PointerHandler::OnPointerClick);
    // The end of a drag follows the up and click events, and is sent for cancelled touches too.
    if (pointer.dragging) Send(pointer.pointerDrag, pointer, &PointerHandler::OnEndDrag);
    pointer.pointerPress = nullptr;
    pointer.pointerDrag = nullptr;
    pointer.dragging = false;
    pointer.eligibleForClick = false;
    if (hovers) UpdateHover(pointer, nullptr);
}

void EventSystem::UpdateHover(PointerEventData& pointer, GameObject* hit) {
    GameObject* over = FindHandler(hit, &PointerHandler::HandlesHover);
    if (over == pointer.pointerEnter) return;
    GameObject* left = pointer.pointerEnter;
    // Stored before the exit event, so that Forget can clear it if the exit handler switches the
    // new control off; the enter event is then skipped.
    pointer.pointerEnter = over;
    Send(left, pointer, &PointerHandler::OnPointerExit);
    if (pointer.pointerEnter == over) Send(over, pointer, &PointerHandler::OnPointerEnter);
}

// Climbs from the hit object to the nearest one, itself included, with an active handler that
// takes this kind of event. A null start gives null.
GameObject* EventSystem::FindHandler(GameObject* from, Handles handles) {
    for (GameObject* o = from; o; o = o->parent())
        for (const PointerHandler* handler : o->GetComponents<PointerHandler>())
            if (handler->IsActiveAndEnabled() && (handler->*handles)()) return o;
    return nullptr;
}

// Every active handler on the target gets the event, not just the one whose test chose the object.
// Activity is checked right before each call, since an earlier handler may have changed it.
void EventSystem::Send(GameObject* target, PointerEventData& pointer, Event event) {
    if (!target) return;
    for (PointerHandler* handler : target->GetComponents<PointerHandler>())
        if (handler->IsActiveAndEnabled()) (handler->*event)(pointer);
}

// Sends no events. Losing the press also loses the click, and losing the drag target ends the drag
// without OnEndDrag.
void EventSystem::Forget(const GameObject& object) {
    for (auto& [id, pointer] : pointers) {
        if (pointer.pointerPress == &object) {
            pointer.pointerPress = nullptr;
            pointer.eligibleForClick = false;
        }
        if (pointer.pointerDrag == &object) {
            pointer.pointerDrag = nullptr;
            pointer.dragging = false;
        }
        if (pointer.pointerEnter == &object) pointer.pointerEnter = nullptr;
    }
}

void EventSystem::Describe(Fields& f) { f.number("dragThreshold", pixelDragThreshold, {0, 1000}); }

}  // namespace engine
