#pragma once
// A list of actions a control calls when something happens (a click, a new value). Screens
// add their actions when they are set up; a control copied from a template gets the same
// list, so actions that point into a template should be added to the live copy instead.
// A listener that lives shorter than the event (a screen listening to a process-wide record)
// keeps the number AddListener gave and removes itself with it.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    size_t AddListener(Listener listener) {
        listeners.push_back({++lastId, std::move(listener)});
        return lastId;
    }
    void RemoveListener(size_t id) {
        listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [id](const Entry& e) { return e.id == id; }),
                        listeners.end());
    }
    void RemoveAllListeners() { listeners.clear(); }
    size_t ListenerCount() const { return listeners.size(); }

    // Listeners may add or remove listeners while being called; those changes apply next time.
    void Invoke(Args... args) const {
        const std::vector<Entry> called = listeners;
        for (const Entry& entry : called) entry.listener(args...);
    }

private:
    struct Entry {
        size_t id;
        Listener listener;
    };
    std::vector<Entry> listeners;
    size_t lastId = 0;
};

}  // namespace engine
