#pragma once
// Callbacks that want to hear of one kind of change, called in the order they were added.
#include <functional>
#include <utility>
#include <vector>

class Listeners {
public:
    using Listener = std::function<void()>;

    // Returns the id that removes it.
    int Add(Listener listener);
    void Remove(int id);
    bool Empty() const { return entries.empty(); }
    // A listener may add or remove listeners: those called are the ones there were.
    void CallAll() const;

private:
    std::vector<std::pair<int, Listener>> entries;
    int nextId = 1;
};
