#pragma once
// The events an animation raises, sorted by time.
#include <span>
#include <vector>

#include "platform/skeleton/Event.h"

namespace engine {

class EventTimeline {
public:
    EventTimeline() = default;
    explicit EventTimeline(std::vector<Event> events);

    const std::vector<Event>& Events() const { return events; }
    bool Empty() const { return events.empty(); }

    // The events with from < time <= to; with `includeFrom`, from <= time <= to.
    std::span<const Event> Between(float from, float to, bool includeFrom) const;

private:
    std::vector<Event> events;
};

}  // namespace engine
