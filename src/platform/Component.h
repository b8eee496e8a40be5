#pragma once
// Behaviour attached to a scene object. The engine calls the lifecycle hooks:
// Awake once (when the object is first active), OnEnable/OnDisable on every change of
// "active and enabled", Start once before the first update, then Update per frame,
// FixedUpdate per fixed step, LateUpdate after all frame updates, OnDestroy at the end.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#include "platform/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
class Fields;

// The per-frame calls the world makes to its components.
enum class Phase : uint8_t { FIXED_UPDATE, UPDATE, LATE_UPDATE };

class Component {
public:
    Component() = default;
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyed; }

    template <class T>
    T* GetComponent() const;

    // Starts a timed routine owned by this component: it runs at once until its first wait,
    // and stops when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Update, FixedUpdate and LateUpdate are private below: components override them and the
    // world calls them.
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}

    // The component's one field list: designer fields with their ranges and references
    // (platform/Fields.h). Content reading, reference remapping and validation walk it.
    virtual void Describe(Fields& /*fields*/) {}
    // A copy of this component with its fields; the copy is not attached to any object yet.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // The bytes of the concrete class, for the check that a copy keeps no pointer into its
    // template.
    virtual size_t Footprint() const = 0;

protected:
    // For a component whose own state changes what lookups on its object find.
    static void StructureChanged();

private:
    friend class GameObject;
    friend class World;
    // Only the world calls these. Component's own versions tell it that the class has no such
    // phase, so it stops calling them on this component; being private, they cannot be called
    // from an override by mistake.
    virtual void Update() { Lacks(Phase::UPDATE); }
    virtual void FixedUpdate() { Lacks(Phase::FIXED_UPDATE); }
    virtual void LateUpdate() { Lacks(Phase::LATE_UPDATE); }

    static uint8_t Bit(Phase phase) { return static_cast<uint8_t>(1u << static_cast<unsigned>(phase)); }
    void Lacks(Phase phase) { lackedPhases |= Bit(phase); }
    bool IsKnownToLack(Phase phase) const { return (lackedPhases & Bit(phase)) != 0; }
    bool IsListedIn(Phase phase) const { return (listedIn & Bit(phase)) != 0; }
    // Switched off, and told so: it wakes through OnEnable before it can update again.
    bool IsAsleep() const { return !enableNotified && !IsActiveAndEnabled(); }

    GameObject* owner = nullptr;
    bool enabled_ = true;
    bool awoken = false;
    bool started = false;
    bool enableNotified = false;
    bool destroyed = false;
    uint8_t lackedPhases = 0;
    uint8_t listedIn = 0;    // the phases whose lists hold it
    uint64_t joinOrder = 0;  // its place among the components of its world
};

// Heap memory cleared to zero, from a function the compiler cannot see into: a clear it could
// see would be dropped as a store before the constructor, which owes padding nothing.
void* ClearedMemory(size_t size);

// Every component is made in cleared memory, so its padding holds no stale address that the
// check of a copy for pointers into its template (CloneMap::CheckCopy) would take for one.
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    void* memory = ClearedMemory(sizeof(T));
    try {
        return std::unique_ptr<T>(new (memory) T(std::forward<Args>(args)...));
    } catch (...) {
        ::operator delete(memory);
        throw;
    }
}

// Base for concrete components: supplies Clone() as a member-wise copy.
// Derive as `class Unit : public ComponentOf<Unit>`, or from a component base as
// `class Archer : public ComponentOf<Archer, Unit>`.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return MakeComponent<Derived>(static_cast<const Derived&>(*this));
    }
    size_t Footprint() const override { return sizeof(Derived); }
};

}  // namespace engine

#include "platform/GameObject.h"

template <class T>
T* engine::Component::GetComponent() const {
    return owner->GetComponent<T>();
}

inline void engine::Component::StructureChanged() { GameObject::StructureChanged(); }

// Inline: the world asks it of every component in every phase.
inline bool engine::Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed && owner && owner->activeInHierarchy() && !owner->IsDestroyed();
}
