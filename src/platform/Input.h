#pragma once
// The input model: what the window backend (or a test) reports for the current frame.
// Positions are in screen pixels with the origin at the bottom-left, y growing upwards.
#include <array>
#include <vector>

#include "platform/Math.h"

namespace engine {

enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    ALPHA0, ALPHA1, ALPHA2, ALPHA3, ALPHA4, ALPHA5, ALPHA6, ALPHA7, ALPHA8, ALPHA9,
    SPACE, RETURN, ESCAPE, TAB, BACKSPACE, LEFT_SHIFT, RIGHT_SHIFT, LEFT_CONTROL, RIGHT_CONTROL,
    LEFT_ARROW, RIGHT_ARROW, UP_ARROW, DOWN_ARROW,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    PLUS, MINUS,
    COUNT
};

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, CANCELED };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::BEGAN;
};

class Input {
public:
    static constexpr int MOUSE_FINGER_ID = 0;

    // --- read by the game ---
    bool GetKey(Key key) const { return held[Index(key)]; }
    bool GetKeyDown(Key key) const { return pressed[Index(key)]; }
    bool GetKeyUp(Key key) const { return released[Index(key)]; }
    bool GetMouseButton(int button) const { return ValidButton(button) && mouseHeld[button]; }
    bool GetMouseButtonDown(int button) const { return ValidButton(button) && mousePressed[button]; }
    bool GetMouseButtonUp(int button) const { return ValidButton(button) && mouseReleased[button]; }
    Vec2 MousePosition() const { return mousePosition; }
    float MouseScrollDelta() const { return scrollDelta; }
    // Touches of this frame; the mouse's left button is reported as the first touch when the
    // machine has no touch screen.
    const std::vector<Touch>& Touches() const { return touches; }
    int TouchCount() const { return static_cast<int>(touches.size()); }
    const Touch& GetTouch(int index) const { return touches.at(index); }
    bool TouchSupported() const { return touchSupported; }
    bool HasFocus() const { return focused; }

    // --- written by the backend or a test ---
    // Starts a new frame: "this frame" flags clear, ended touches go, moved ones become stationary.
    void BeginFrame();
    void SetKey(Key key, bool down);
    void SetMouseButton(int button, bool down);
    void SetMousePosition(Vec2 position);
    void AddScroll(float delta) { scrollDelta += delta; }
    void TouchDown(int fingerId, Vec2 position);
    void TouchMove(int fingerId, Vec2 position);
    void TouchUp(int fingerId, Vec2 position);
    void SetTouchSupported(bool supported) { touchSupported = supported; }
    void SetFocus(bool hasFocus) { focused = hasFocus; }
    void Clear();

private:
    static constexpr int KEY_COUNT = static_cast<int>(Key::COUNT);
    static constexpr int MOUSE_BUTTONS = 3;
    static int Index(Key key) { return static_cast<int>(key); }
    static bool ValidButton(int button) { return button >= 0 && button < MOUSE_BUTTONS; }
    Touch* FindTouch(int fingerId);

    std::array<bool, KEY_COUNT> held{}, pressed{}, released{};
    std::array<bool, MOUSE_BUTTONS> mouseHeld{}, mousePressed{}, mouseReleased{};
    Vec2 mousePosition;
    float scrollDelta = 0;
    std::vector<Touch> touches;
    bool touchSupported = false;
    bool focused = true;
};

}  // namespace engine
