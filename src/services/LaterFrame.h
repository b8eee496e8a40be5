#pragma once
// How a service's result reaches the game: on the main loop, on the frame after the call that
// asked for it, however soon the result is ready. An online service answers from its own
// thread at any time; a local one could answer at once. Either way the game hears back at the
// same point of a later frame, never inside its own call, so callers cannot come to depend on
// an answer that only a local service gives at once.
#include <functional>

class LaterFrame {
public:
    // Runs `action` once, after the updates of the running engine's next frame. False (and
    // the action never runs) when no engine runs; an engine that ends first drops it too.
    static bool Run(std::function<void()> action);
};
