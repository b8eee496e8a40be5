#pragma once
// A value found on an object and its parents (a component, the groups above), remembered until
// any object gains or loses a component, gets a new parent or goes. Interfaces look these up
// every frame, while their structure rarely changes. A copied component starts with nothing
// remembered.
//
// A memo has no padding: the check of a copy for pointers into its template
// (CloneMap::FindStale) reads every word of a component, and the compiler may leave anything in
// a padding byte, such as the rest of a register that held a pointer into the tree the lookup
// walked; copied with the template's bytes it would read as a stale reference.
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/GameObject.h"

namespace engine {

// Whether every byte of a T belongs to its value. A struct that is not trivially copyable
// says so itself with `static constexpr bool PaddingFree()`, comparing its size with its
// members' (the class is complete in a function body).
template <class T>
constexpr bool DeclaredPaddingFree() {
    if constexpr (requires { T::PaddingFree(); }) return T::PaddingFree();
    else return std::has_unique_object_representations_v<T>;
}
template <class T>
inline constexpr bool PADDING_FREE = DeclaredPaddingFree<T>();
// Three pointers and two pointers.
template <class U>
inline constexpr bool PADDING_FREE<std::vector<U>> = sizeof(std::vector<U>) == 3 * sizeof(U*);
template <class U>
inline constexpr bool PADDING_FREE<std::shared_ptr<U>> = sizeof(std::shared_ptr<U>) == 2 * sizeof(void*);

template <class T>
class LookupMemo {
public:
    LookupMemo() = default;
    LookupMemo(const LookupMemo&) {}
    LookupMemo& operator=(const LookupMemo&) { return *this; }

    template <class Find>
    T& Get(Find find) {
        static_assert(PADDING_FREE<T> && sizeof(T) % alignof(uint64_t) == 0 && alignof(T) <= alignof(uint64_t),
                      "a remembered value must fill its bytes: widen a bool or an int, or reorder the struct");
        static_assert(sizeof(LookupMemo) == sizeof(T) + sizeof(uint64_t));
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
