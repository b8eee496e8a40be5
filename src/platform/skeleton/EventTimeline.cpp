/*
 * Sorts events once, then answers time windows by binary search.
 */
#include "platform/skeleton/EventTimeline.h"

#include <algorithm>

namespace engine {

EventTimeline::EventTimeline(std::vector<Event> events_) : events(std::move(events_)) {
    // Stable, so events keyed at the same time keep the order they were given in.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
}

// With events at 1, 1.5 and 2, the window from 1 to 2 holds the last two, or all three with
// includeFrom. Consecutive windows sharing a boundary thus don't repeat an event. The span points
// into this timeline's storage and must not outlive it.
std::span<const Event> EventTimeline::Between(float from, float to, bool includeFrom) const {
    if (to < from) return {};
    auto byTime = [](const Event& event, float time) { return event.time < time; };
    auto first = includeFrom
                     ? std::lower_bound(events.begin(), events.end(), from, byTime)
                     : std::upper_bound(events.begin(), events.end(), from,
                                        [](float time, const Event& event) { return time < event.time; });
    auto last = std::upper_bound(first, events.end(), to,
                                 [](float time, const Event& event) { return time < event.time; });
    return {first, last};
}

}  // namespace engine
