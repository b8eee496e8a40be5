#pragma once
// Maps the objects and components of a template to their copies during instantiation, so a
// copied component can point at its copy's parts instead of the template's.
#include <map>

namespace engine {

class CloneMap {
public:
    void Add(const void* original, void* copy) { copies[original] = copy; }
    // The copy of an original that belongs to the instantiated tree; anything outside the tree
    // (a shared template, a scene object) stays as it is.
    template <class T>
    T* Map(T* original) const {
        auto it = copies.find(original);
        return it == copies.end() ? original : static_cast<T*>(it->second);
    }

private:
    std::map<const void*, void*> copies;
};

}  // namespace engine
