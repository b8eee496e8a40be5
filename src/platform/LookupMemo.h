#pragma once
// A value found on an object and its parents (a component, the groups above), remembered until
// any object gains or loses a component, gets a new parent or goes. Interfaces look these up
// every frame, while their structure rarely changes. A copied component starts with nothing
// remembered.
#include <cstdint>
#include <limits>

#include "platform/GameObject.h"

namespace engine {

template <class T>
class LookupMemo {
public:
    LookupMemo() = default;
    LookupMemo(const LookupMemo&) {}
    LookupMemo& operator=(const LookupMemo&) { return *this; }

    template <class Find>
    T& Get(Find find) {
        if (version != GameObject::StructureVersion()) {
            value = find();
            version = GameObject::StructureVersion();
        }
        return value;
    }

private:
    T value{};
    uint64_t version = std::numeric_limits<uint64_t>::max();
};

}  // namespace engine
