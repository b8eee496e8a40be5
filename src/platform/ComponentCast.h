#pragma once
// Whether a component is a T, answered as dynamic_cast answers it. Lookups by kind run
// thousands of times a frame over objects holding a handful of concrete classes, and a failed
// dynamic_cast walks the whole class tree each time; the answer depends on the concrete class
// only, so it is remembered per concrete class, in a small table per T.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Component;

namespace component_cast {

// The concrete class an answer was found for (its type_info: one per class in a program, and
// a class seen through a second one only takes a second entry), and the answer.
struct Answer {
    const std::type_info* concrete = nullptr;
    bool isA = false;
};
inline constexpr size_t TABLE_SIZE = 16;
template <class T>
inline thread_local Answer answers[TABLE_SIZE];

inline size_t Slot(const std::type_info* concrete) {
    // type_info objects are at least 8-byte aligned and lie apart.
    return (reinterpret_cast<uintptr_t>(concrete) >> 4) % TABLE_SIZE;
}

}  // namespace component_cast

// A T derived from Component sits at the one place a static_cast finds once the class is known
// to be a T (a Component base is never virtual, and never twice in one object, or the object
// could not be held as a Component). Any other T is cast the ordinary way.
template <class T, class Base>
T* CastComponent(Base* c) {
    static_assert(std::is_same_v<std::remove_const_t<Base>, Component>);
    if constexpr (!std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(c);
    } else {
        if (!c) return nullptr;
        const std::type_info* concrete = &typeid(*c);
        component_cast::Answer& answer = component_cast::answers<T>[component_cast::Slot(concrete)];
        if (answer.concrete != concrete) answer = {concrete, dynamic_cast<T*>(c) != nullptr};
        return answer.isA ? static_cast<T*>(c) : nullptr;
    }
}

}  // namespace engine
