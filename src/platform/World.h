#pragma once
// The live scene objects of a running game: creation, instantiation of templates, the
// per-phase update of components in a fixed order (the order they joined the world), finding,
// and destruction at the end of the frame.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace engine {

class RoutineScheduler;

class World {
public:
    // Every copy made from now on is read word by word for a pointer left into its original
    // (CloneMap::CheckCopy) before it joins. The test programs turn this on. The read cannot tell
    // padding from data, and an optimised build may leave pointer bytes in padding, so the game
    // leaves it off rather than refuse a sound copy.
    static void CheckCopies(bool on);
    explicit World(RoutineScheduler& routines);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    GameObject& Create(std::string name, GameObject* parent = nullptr);
    // A deep copy of a template (or of a live object) with its components and children.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, Vec3 position, float rotation = 0,
                            GameObject* parent = nullptr);
    // Marks an object (with its children) or a component to go at the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Keeps a root object when the scene changes.
    void DontDestroyOnLoad(GameObject& root);

    // Active objects only, in depth-first order of the roots. A name may be a path "A/B".
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType() const {
        for (Component* c : LiveOfType<T>())
            if (auto* t = static_cast<T*>(c); t->IsActiveAndEnabled()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        for (Component* c : LiveOfType<T>())
            if (auto* t = static_cast<T*>(c); t->IsActiveAndEnabled()) found.push_back(t);
        return found;
    }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots; }
    size_t ObjectCount() const;

    // The phases, called by the engine's main loop.
    void RunStarts();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void FlushDestroyed();
    // Destroys every root not kept across scenes, at once (scene change).
    void ClearScene();
    // How many components a phase visits: the started ones, less those found switched off
    // (until they are switched on again) and those whose class turned out to lack the phase.
    size_t VisitedIn(Phase phase) const { return members[static_cast<size_t>(phase)].size(); }

private:
    friend class GameObject;
    void Register(Component& c);
    // At its start, and whenever it is switched on again.
    void JoinPhases(Component& c);
    void QueueStart(Component& c);
    void StopRoutinesOf(Component& c);
    GameObject& AdoptRoot(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> DetachRoot(GameObject& root);
    GameObject& Place(std::unique_ptr<GameObject> object, GameObject* parent);
    static std::unique_ptr<GameObject> Copy(const GameObject& original);
    GameObject& Join(std::unique_ptr<GameObject> copy, GameObject* parent);
    void TearDown(GameObject& object);
    void TearDown(Component& c);
    void Free(GameObject& object);
    void Unregister(Component& c);
    void UnregisterDestroyed();
    // The live components that are a T, in joining order. The renderer asks for its kinds every
    // frame among thousands of components, so each type's list is kept until one joins or leaves.
    template <class T>
    const std::vector<Component*>& LiveOfType() const {
        OfType& kept = liveByType[std::type_index(typeid(T))];
        if (kept.liveVersion != liveVersion) {
            kept.components.clear();
            for (Component* c : live)
                if (CastComponent<T>(c)) kept.components.push_back(c);
            kept.liveVersion = liveVersion;
        }
        return kept.components;
    }
    template <Phase phase, void (Component::*hook)()>
    void Dispatch();

    RoutineScheduler& routines;
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<Component*> live;          // every component in the world, in joining order
    uint64_t liveVersion = 1;              // moves on whenever `live` changes
    struct OfType {
        uint64_t liveVersion = 0;
        std::vector<Component*> components;
    };
    mutable std::unordered_map<std::type_index, OfType> liveByType;
    // Per phase, in joining order: the started components, less those known to lack the phase
    // and those found asleep.
    std::array<std::vector<Component*>, 3> members;
    uint64_t joined = 0;
    // The phase being run and its place in it, so that a component that joins mid-phase is
    // called this frame exactly when it comes after the current one.
    static constexpr size_t NO_PHASE = 3;
    size_t runningPhase = NO_PHASE;
    size_t cursor = 0;
    std::vector<Component*> pendingStart;
    std::vector<GameObject*> pendingObjects;
    std::vector<Component*> pendingComponents;
};

}  // namespace engine
