/*
 * Feeds SDL events into Input, with positions turned into logical screen coordinates by the
 * Letterbox. Apply sorts events by type, passes finger and window events to their own methods, and
 * drops keys and buttons that have no mapping. Between events it remembers the number each
 * touching finger holds, so every finger event must come through the same translator. Losing focus
 * lets go of the held keys and mouse buttons.
 */
#include "platform/window/SdlEventTranslator.h"

#include <SDL2/SDL_touch.h>
#include <set>

namespace engine {

namespace {

bool FromTouch(uint32_t mouseId) { return mouseId == SDL_TOUCH_MOUSEID; }

}  // namespace

void SdlEventTranslator::Apply(const SDL_Event& event, Input& input, const Letterbox& letterbox, int windowWidth,
                               int windowHeight) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key keeps sending key-down events marked as repeats; only the real press and
        // release reach Input.
        if (event.key.repeat) break;
        if (auto key = KeyFor(event.key.keysym.sym)) input.SetKey(*key, event.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEMOTION:
        // Touches also arrive as mouse events; the finger events already carry them.
        if (FromTouch(event.motion.which)) break;
        input.SetMousePosition(letterbox.ToLogical({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (FromTouch(event.button.which)) break;
        if (auto button = ButtonFor(event.button.button)) {
            // The position goes in before the button, so the press lands where the click happened
            // even if no motion event came first.
            input.SetMousePosition(letterbox.ToLogical({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
            input.SetMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    case SDL_MOUSEWHEEL:
        if (FromTouch(event.wheel.which)) break;
        // With a flipped wheel direction SDL reports the opposite sign; negating it gives both
        // settings the same meaning.
        input.AddScroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // SDL gives finger positions as fractions of the window, so they are scaled to window
        // units first: 0.5 in a window 1280 wide is 640.
        ApplyFinger(event.tfinger, input,
                    letterbox.ToLogical({event.tfinger.x * windowWidth, event.tfinger.y * windowHeight}));
        break;
    case SDL_WINDOWEVENT:
        ApplyWindow(event.window, input);
        break;
    default:
        break;
    }
}

void SdlEventTranslator::ApplyFinger(const SDL_TouchFingerEvent& finger, Input& input, Vec2 position) {
    int number = FingerNumber(finger.fingerId);
    if (finger.type == SDL_FINGERDOWN) input.TouchDown(number, position);
    else if (finger.type == SDL_FINGERMOTION) input.TouchMove(number, position);
    else {
        input.TouchUp(number, position);
        // Frees the number for the next finger, but only after TouchUp has used it.
        fingerNumbers.erase(finger.fingerId);
    }
}

void SdlEventTranslator::ApplyWindow(const SDL_WindowEvent& window, Input& input) {
    if (window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.SetFocus(true);
    if (window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        input.SetFocus(false);
        // The key-up events go to whichever window has focus now; without this, keys stick.
        ReleaseEverything(input);
    }
}

// Asks Input what is down and releases just that, so keys and buttons that are already up get no
// release.
void SdlEventTranslator::ReleaseEverything(Input& input) {
    for (int k = 0; k < static_cast<int>(Key::COUNT); ++k)
        if (input.GetKey(static_cast<Key>(k))) input.SetKey(static_cast<Key>(k), false);
    // These are the three numbers ButtonFor can return; a button added there must be covered here
    // too.
    for (int button = 0; button < 3; ++button)
        if (input.GetMouseButton(button)) input.SetMouseButton(button, false);
}

// Gives a new finger the lowest free number and keeps it until the finger lifts. With fingers 0
// and 1 down, lifting 0 leaves the other as 1, and the next finger to land becomes 0.
int SdlEventTranslator::FingerNumber(SDL_FingerID finger) {
    if (auto it = fingerNumbers.find(finger); it != fingerNumbers.end()) return it->second;
    std::set<int> taken;
    for (const auto& entry : fingerNumbers) taken.insert(entry.second);
    int number = 0;
    while (taken.contains(number)) ++number;
    fingerNumbers[finger] = number;
    return number;
}

// SDL counts the middle button before the right one, while here right is 1 and middle is 2, so the
// values can't be passed through by arithmetic.
std::optional<int> SdlEventTranslator::ButtonFor(uint8_t sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return std::nullopt;
    }
}

// Letters, digits and function keys are mapped by their distance from the first of the run, so Key
// must keep A to Z, ALPHA0 to ALPHA9 and F1 to F12 unbroken and in order. SDLK_c is 2 past SDLK_a
// and gives the key 2 past Key::A.
std::optional<Key> SdlEventTranslator::KeyFor(SDL_Keycode keycode) {
    if (keycode >= SDLK_a && keycode <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (keycode - SDLK_a));
    if (keycode >= SDLK_0 && keycode <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::ALPHA0) + (keycode - SDLK_0));
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (keycode - SDLK_F1));
    switch (keycode) {
    case SDLK_SPACE: return Key::SPACE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::RETURN;
    case SDLK_ESCAPE:
    // Android's back button arrives as this keycode, so it acts as Escape.
    case SDLK_AC_BACK: return Key::ESCAPE;
    case SDLK_TAB: return Key::TAB;
    case SDLK_BACKSPACE: return Key::BACKSPACE;
    case SDLK_LSHIFT: return Key::LEFT_SHIFT;
    case SDLK_RSHIFT: return Key::RIGHT_SHIFT;
    case SDLK_LCTRL: return Key::LEFT_CONTROL;
    case SDLK_RCTRL: return Key::RIGHT_CONTROL;
    case SDLK_LEFT: return Key::LEFT_ARROW;
    case SDLK_RIGHT: return Key::RIGHT_ARROW;
    case SDLK_UP: return Key::UP_ARROW;
    case SDLK_DOWN: return Key::DOWN_ARROW;
    // "+" shares its key with "=" on most layouts.
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS: return Key::PLUS;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return Key::MINUS;
    default: return std::nullopt;
    }
}

}  // namespace engine
