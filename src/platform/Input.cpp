/*
 * Turns key, mouse and touch reports into state for one frame. BeginFrame must run before a
 * frame's reports, because it clears the flags the setters raise, while held keys and buttons
 * carry over. Without touch support, the left mouse button also drives the touch methods as a
 * single finger.
 */
#include "platform/Input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
    pressed.fill(false);
    released.fill(false);
    mousePressed.fill(false);
    mouseReleased.fill(false);
    scrollDelta = 0;
    // An ended touch stays listed for the rest of its frame so the game can see it end, and goes
    // here.
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::ENDED || t.phase == TouchPhase::CANCELED;
    });
    for (auto& touch : touches) {
        touch.phase = TouchPhase::STATIONARY;
        touch.deltaPosition = {};
    }
}

void Input::SetKey(Key key, bool down) {
    int i = Index(key);
    // Only a change of state raises a flag, so a repeated down report adds nothing. A key pressed
    // and let go within one frame has both flags set and is no longer held.
    if (down && !held[i]) pressed[i] = true;
    if (!down && held[i]) released[i] = true;
    held[i] = down;
}

void Input::SetMouseButton(int button, bool down) {
    if (!ValidButton(button)) return;
    if (down && !mouseHeld[button]) mousePressed[button] = true;
    if (!down && mouseHeld[button]) mouseReleased[button] = true;
    mouseHeld[button] = down;
    if (button == 0 && !touchSupported) {
        if (down) TouchDown(MOUSE_FINGER_ID, mousePosition);
        else TouchUp(MOUSE_FINGER_ID, mousePosition);
    }
}

void Input::SetMousePosition(Vec2 position) {
    mousePosition = position;
    if (!touchSupported && mouseHeld[0]) TouchMove(MOUSE_FINGER_ID, position);
}

Touch* Input::FindTouch(int fingerId) {
    auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) {
        // Finished touches are passed over, so a finger that lifts and lands again in the same
        // frame gets a new entry.
        return t.fingerId == fingerId && t.phase != TouchPhase::ENDED && t.phase != TouchPhase::CANCELED;
    });
    return it == touches.end() ? nullptr : &*it;
}

void Input::TouchDown(int fingerId, Vec2 position) {
    if (FindTouch(fingerId)) {
        TouchMove(fingerId, position);
        return;
    }
    touches.push_back({fingerId, position, {}, TouchPhase::BEGAN});
}

void Input::TouchMove(int fingerId, Vec2 position) {
    Touch* touch = FindTouch(fingerId);
    if (!touch) return;
    // Adds up over the frame and must come before the position is overwritten: x going from 10 to
    // 13 to 18 gives a delta of 8.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    // A touch that began this frame keeps BEGAN even when it moves, so its start isn't hidden.
    if (touch->phase != TouchPhase::BEGAN && touch->deltaPosition != Vec2{}) touch->phase = TouchPhase::MOVED;
}

void Input::TouchUp(int fingerId, Vec2 position) {
    Touch* touch = FindTouch(fingerId);
    if (!touch) return;
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    touch->phase = TouchPhase::ENDED;
}

// Resets the settings as well: touch support goes back to false and focus to true.
void Input::Clear() { *this = Input{}; }

}  // namespace engine
