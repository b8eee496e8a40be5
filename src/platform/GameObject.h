#pragma once
// A named, tagged scene object with a transform, components and children. An object either
// lives in a World (it gets lifecycle calls and updates) or is a template: a detached tree that
// is only ever copied by World::Instantiate.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/CloneMap.h"
#include "platform/ComponentCast.h"
#include "platform/Transform.h"

namespace engine {

class Component;
class Collider2D;
class World;

template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args);

class GameObject {
public:
    // A detached template object; build it up, then instantiate copies into a world.
    static std::unique_ptr<GameObject> CreateTemplate(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    int instanceId() const { return instanceId_; }
    World* world() const { return world_; }
    bool IsLive() const { return world_ != nullptr; }
    bool IsDestroyed() const { return destroyed; }
    GameObject* parent() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    // Creates a child object (live when this object is live, a template part otherwise).
    GameObject& CreateChild(std::string childName);
    // Moves this object under a new parent (nullptr: to the world's roots), keeping its world
    // placement when worldPositionStays.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    // The position among its parent's children, which sets the UI's drawing order (later is in
    // front). Roots have no siblings: 0, and setting it does nothing.
    int SiblingIndex() const;
    // Moves it to `index` among its siblings, clamped to the ends.
    void SetSiblingIndex(int index);
    // Finds a descendant by a '/'-separated path of names.
    GameObject* FindChild(std::string_view path) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        std::unique_ptr<T> component = MakeComponent<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* found = CastComponent<T>(c.get()); found && !IsGone(*c)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components)
            if (auto* t = CastComponent<T>(c.get()); t && !IsGone(*c)) found.push_back(t);
        return found;
    }
    // Depth-first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && IsLive()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent())
            if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }

    // Physics reports a trigger contact to every active, enabled component.
    void SendTriggerEnter(Collider2D& other);

    // Moves on whenever any object gains or loses a component, gets a new parent or goes: what
    // is found on an object and its parents holds for as long as this stays the same.
    static uint64_t StructureVersion() { return structureVersion; }

private:
    friend class World;
    friend class Component;
    explicit GameObject(std::string name);

    static bool IsGone(const Component& c);
    static void StructureChanged() { ++structureVersion; }
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_ && IsLive()) return;
        for (T* t : GetComponents<T>()) found.push_back(t);
        for (const auto& child : children) child->CollectInChildren(found, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);
    GameObject& Adopt(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> Detach(GameObject& child);
    void JoinWorld(World* world);
    std::unique_ptr<GameObject> CloneTree(CloneMap& map) const;
    void RefreshActivation();
    void Activate(Component& c);
    void NotifyEnable(Component& c);
    void NotifyDisable(Component& c);

    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> children;
    World* world_ = nullptr;
    int instanceId_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed = false;
    bool keepAcrossScenes = false;
    static inline uint64_t structureVersion = 0;
};

}  // namespace engine
