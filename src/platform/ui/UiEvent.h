#pragma once
// A list of actions a control calls when something happens (a click, a new value). Screens
// add their actions when they are set up; a control copied from a template gets the same
// list, so actions that point into a template should be added to the live copy instead.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    size_t ListenerCount() const { return listeners.size(); }

    // Listeners may add or remove listeners while being called; those changes apply next time.
    void Invoke(Args... args) const {
        const std::vector<Listener> called = listeners;
        for (const Listener& listener : called) listener(args...);
    }

private:
    std::vector<Listener> listeners;
};

}  // namespace engine
