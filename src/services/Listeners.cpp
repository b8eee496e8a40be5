/*
 * Keeps callbacks under ids that count up, so a removed listener's id is not handed out again.
 */
#include "services/Listeners.h"

int Listeners::Add(Listener listener) {
    const int id = nextId++;
    entries.emplace_back(id, std::move(listener));
    return id;
}

void Listeners::Remove(int id) {
    std::erase_if(entries, [id](const auto& entry) { return entry.first == id; });
}

void Listeners::CallAll() const {
    // Walks a copy, because a listener that adds or removes would invalidate the iteration over
    // entries.
    const std::vector<std::pair<int, Listener>> called = entries;
    for (const auto& [id, listener] : called) listener();
}
