#pragma once
// Turns SDL events into the input model: keys, mouse (window y down becomes screen y up,
// through the letterbox), wheel, fingers as touches and window focus. Internal to the window.
#include <SDL2/SDL_events.h>
#include <map>
#include <optional>

#include "platform/Input.h"
#include "platform/window/Letterbox.h"

namespace engine {

class SdlEventTranslator {
public:
    // windowWidth/Height: the window's size in the units of its mouse events; finger events
    // arrive as fractions of it.
    void Apply(const SDL_Event& event, Input& input, const Letterbox& letterbox, int windowWidth, int windowHeight);
    static std::optional<Key> KeyFor(SDL_Keycode keycode);
    // The input model's button number: 0 left, 1 right, 2 middle.
    static std::optional<int> ButtonFor(uint8_t sdlButton);

private:
    void ApplyFinger(const SDL_TouchFingerEvent& finger, Input& input, Vec2 position);
    void ApplyWindow(const SDL_WindowEvent& window, Input& input);
    static void ReleaseEverything(Input& input);
    // SDL finger ids are large and arbitrary; touches get the smallest free number from 0.
    int FingerNumber(SDL_FingerID finger);

    std::map<SDL_FingerID, int> fingerNumbers;
};

}  // namespace engine
