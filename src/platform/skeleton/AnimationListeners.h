#pragma once
// Callbacks of an animation state or of one track entry. `start` comes when an entry begins
// to play, `complete` each time it reaches its end (every loop when looping), `end` when it
// leaves its track (replaced, faded out or cleared; only entries that started end), and
// `event` for each event key passed.
#include <functional>

#include "platform/skeleton/Event.h"

namespace engine {

class TrackEntry;

struct AnimationListeners {
    std::function<void(TrackEntry&)> onStart;
    std::function<void(TrackEntry&)> onComplete;
    std::function<void(TrackEntry&)> onEnd;
    std::function<void(TrackEntry&, const Event&)> onEvent;
};

}  // namespace engine
