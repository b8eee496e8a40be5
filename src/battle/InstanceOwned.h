#pragma once
// Owns an object that belongs to one live component and is never copied with it: a copy of
// a template (or of a live instance) starts without one and makes its own.
#include <memory>

template <class T>
class InstanceOwned {
public:
    InstanceOwned() = default;
    InstanceOwned(const InstanceOwned&) {}
    InstanceOwned& operator=(const InstanceOwned&) { return *this; }

    void reset(std::unique_ptr<T> value) { owned = std::move(value); }
    T* get() const { return owned.get(); }
    T* operator->() const { return owned.get(); }
    T& operator*() const { return *owned; }
    explicit operator bool() const { return owned != nullptr; }

private:
    std::unique_ptr<T> owned;
};
