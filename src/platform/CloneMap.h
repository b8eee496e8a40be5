#pragma once
// Maps the objects and components of a template to their copies during instantiation, so a
// copied component can point at its copy's parts instead of the template's.
//
// The map knows the memory of every part of the source tree, so any pointer into it (a
// component, an object, its transform, a member of either) maps to the same place in the
// copy. A pointer outside the tree (a shared template, a scene object) stays as it is. A
// pointer into a part that has no copy (a component destroyed before the copy was made) is a
// fault and throws: leaving it would keep the copy tied to its template.
//
// After the copy's listed references are repointed (each component's Describe, see
// platform/Fields.h), FindStale reads a copied component's memory word by word for any
// pointer still into the template, so a reference nobody listed is caught as well.
#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

namespace engine {

class Component;

// A copy that still points into its template: a programming fault, not a content one.
class StaleReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class CloneMap {
public:
    static constexpr size_t NOT_FOUND = static_cast<size_t>(-1);

    // A part of the source tree and its copy; a null copy means the part is not copied.
    void Add(const void* original, size_t size, void* copy);
    template <class T>
    T* Map(T* original) const {
        return static_cast<T*>(MapAddress(original));
    }
    void* MapAddress(const void* original) const;
    // Repoints every reference the component lists at the copy's parts.
    void RemapListed(Component& copy) const;
    // The byte offset of the first pointer-sized word of the copy that points into the
    // source tree, or NOT_FOUND. The copy's memory must be free of garbage (ComponentOf
    // clears it before copying).
    size_t FindStale(const Component& copy) const;
    // Throws StaleReference naming the component, its object and the offset.
    void CheckCopy(const Component& copy) const;

private:
    struct Part {
        size_t size;
        char* copy;
    };
    // The part whose memory holds the address, or null.
    const std::pair<const uintptr_t, Part>* Holding(uintptr_t address) const;

    std::map<uintptr_t, Part> parts;  // by the address of the original
    uintptr_t lowest = UINTPTR_MAX;
    uintptr_t highest = 0;
};

}  // namespace engine
