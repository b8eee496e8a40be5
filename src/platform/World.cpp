/*
 * Owns the trees of scene objects through `roots` and keeps raw pointers to their components in
 * side lists. A new copy is placed, registered and then woken; RunStarts later moves queued
 * components into the per-phase lists, which Dispatch walks in joining order. Destroy only marks
 * and queues, so pointers held during a frame stay usable until FlushDestroyed runs the callbacks,
 * clears the side lists and frees the memory. That order matters, because the side lists own
 * nothing and would otherwise point at freed components.
 */
#include "platform/World.h"

#include <algorithm>
#include <functional>

#include "platform/Log.h"
#include "platform/RoutineScheduler.h"

namespace engine {

namespace {
bool checkingCopies = false;

// Visits a parent before its children. The child count is read again at each step, so a child that
// `visit` appends is reached too.
void ForEachInTree(GameObject& root, const std::function<void(GameObject&)>& visit) {
    visit(root);
    for (size_t i = 0; i < root.Children().size(); ++i) ForEachInTree(*root.Children()[i], visit);
}

bool MatchesPath(const GameObject& object, std::string_view name) { return object.name == name; }

GameObject* FindInTree(const GameObject& object, const std::function<bool(const GameObject&)>& match) {
    // An inactive or destroyed object hides its whole subtree, so nothing below it is tested.
    if (!object.activeInHierarchy() || object.IsDestroyed()) return nullptr;
    if (match(object)) return const_cast<GameObject*>(&object);
    for (const auto& child : object.Children())
        if (GameObject* found = FindInTree(*child, match)) return found;
    return nullptr;
}

}  // namespace

// The scheduler is held by reference and used again by TearDown during destruction, so it must
// outlive the world.
World::World(RoutineScheduler& routines_) : routines(routines_) {}

// Takes the ordinary path of destruction, so OnDisable and OnDestroy run while the world's lists
// still exist. Roots kept across scenes go too.
World::~World() {
    for (auto& root : roots) Destroy(*root);
    FlushDestroyed();
}

GameObject& World::Place(std::unique_ptr<GameObject> object, GameObject* parent) {
    return parent ? parent->Adopt(std::move(object)) : AdoptRoot(std::move(object));
}

GameObject& World::Create(std::string name, GameObject* parent) {
    if (parent) return parent->CreateChild(std::move(name));
    auto object = GameObject::CreateTemplate(std::move(name));
    // AdoptRoot only stores the object, so the link to the world has to be set here.
    object->world_ = this;
    return AdoptRoot(std::move(object));
}

GameObject& World::Instantiate(const GameObject& original, GameObject* parent) {
    return Join(Copy(original), parent);
}

GameObject& World::Instantiate(const GameObject& original, Vec3 position, float rotation, GameObject* parent) {
    std::unique_ptr<GameObject> copy = Copy(original);
    // The placement is set before Join, so Awake already sees it. Both values are local, that is,
    // relative to `parent` when there is one.
    copy->transform_.localPosition = position;
    copy->transform_.localRotation = rotation;
    return Join(std::move(copy), parent);
}

// The flag is shared by the whole process, so it applies to the copies of every World.
void World::CheckCopies(bool on) { checkingCopies = on; }

// The copy's references are repointed at its own parts, then, where copies are checked, every
// copied component is read for a pointer left into the original; a copy that fails never joins
// the world.
std::unique_ptr<GameObject> World::Copy(const GameObject& original) {
    CloneMap map;
    std::unique_ptr<GameObject> copy = original.CloneTree(map);
    std::vector<Component*> copied;
    ForEachInTree(*copy, [&](GameObject& o) {
        for (auto& c : o.components) copied.push_back(c.get());
    });
    for (Component* c : copied) map.RemapListed(*c);
    if (checkingCopies)
        for (Component* c : copied) map.CheckCopy(*c);
    return copy;
}

// Puts a freshly copied tree into the world: every component is registered before any of
// them wakes, so Awake sees a complete object.
GameObject& World::Join(std::unique_ptr<GameObject> copy, GameObject* parent) {
    GameObject& root = Place(std::move(copy), parent);
    root.JoinWorld(this);
    // The tree is listed before anything wakes, because Awake may add or move objects while the
    // loops below run.
    std::vector<GameObject*> tree;
    ForEachInTree(root, [&](GameObject& o) {
        // Parents are visited first, so the parent's flag is already up to date when a child reads
        // it. Under an inactive parent the whole copy comes out inactive, whatever its own
        // switches say.
        o.activeInHierarchy_ = o.activeSelf_ && (!o.parent() || o.parent()->activeInHierarchy_);
        tree.push_back(&o);
    });
    for (GameObject* o : tree)
        for (auto& c : o->components) Register(*c);
    for (GameObject* o : tree) {
        for (size_t i = 0; i < o->components.size(); ++i) {
            // Both flags are read again for each component, since the Awake of an earlier one may
            // have switched off or destroyed this object. The loop goes by index because that code
            // may also add components and move the vector's storage.
            if (o->activeInHierarchy_ && !o->destroyed) o->Activate(*o->components[i]);
        }
    }
    return root;
}

// Marks the whole subtree but queues only its top. An object outside a world, or one already
// marked, is ignored, so the same object is never queued twice.
void World::Destroy(GameObject& object) {
    if (!object.IsLive() || object.destroyed) return;
    ForEachInTree(object, [](GameObject& o) { o.destroyed = true; });
    pendingObjects.push_back(&object);
}

// The component stays in its owner and in the lists until FlushDestroyed; until then only the flag
// tells that it is going.
void World::Destroy(Component& component) {
    if (component.destroyed || !component.owner || !component.owner->IsLive()) return;
    component.destroyed = true;
    GameObject::StructureChanged();
    pendingComponents.push_back(&component);
}

void World::DontDestroyOnLoad(GameObject& root) {
    if (root.parent()) {
        Log::Write("[Engine] DontDestroyOnLoad only works for root objects: " + root.name);
        return;
    }
    // Only ClearScene reads this flag. Children need none of their own, since they live and die
    // with their root.
    root.keepAcrossScenes = true;
}

GameObject* World::Find(std::string_view name) const {
    size_t slash = name.find('/');
    // For "A/B/C" the head is "A" and FindChild gets "B/C". Without a slash the head is the whole
    // name, which may match at any depth, while the head of a path must be a root. If one root "A"
    // lacks the rest, the next root "A" is tried.
    std::string_view head = name.substr(0, slash);
    for (const auto& root : roots) {
        if (slash == std::string_view::npos) {
            if (GameObject* found = FindInTree(*root, [&](const GameObject& o) { return MatchesPath(o, head); }))
                return found;
        } else if (root->name == head && root->activeInHierarchy() && !root->destroyed) {
            GameObject* found = root->FindChild(name.substr(slash + 1));
            if (found && found->activeInHierarchy() && !found->destroyed) return found;
        }
    }
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& root : roots)
        if (GameObject* found = FindInTree(*root, [&](const GameObject& o) { return o.tag == tag; })) return found;
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    std::function<void(const GameObject&)> collect = [&](const GameObject& o) {
        if (!o.activeInHierarchy() || o.destroyed) return;
        if (o.tag == tag) found.push_back(const_cast<GameObject*>(&o));
        for (const auto& child : o.children) collect(*child);
    };
    for (const auto& root : roots) collect(*root);
    return found;
}

// Counts inactive objects as well, and those marked destroyed but not yet flushed.
size_t World::ObjectCount() const {
    size_t count = 0;
    for (const auto& root : roots) ForEachInTree(*root, [&](GameObject&) { ++count; });
    return count;
}

void World::Register(Component& c) {
    // The numbers only go up, so appending keeps `live` in joining order. The version change makes
    // LiveOfType rebuild its cached lists.
    c.joinOrder = joined++;
    live.push_back(&c);
    ++liveVersion;
}

// Components that never start or lie switched off (the inactive ones of a pool) cost the phases
// no visits.
void World::JoinPhases(Component& c) {
    auto before = [](uint64_t order, const Component* other) { return order < other->joinOrder; };
    for (size_t p = 0; p < members.size(); ++p) {
        const Phase phase = static_cast<Phase>(p);
        // Skipping phases that already list the component lets it be switched on repeatedly
        // without being called twice a frame.
        if (c.IsKnownToLack(phase) || c.IsListedIn(phase)) continue;
        std::vector<Component*>& list = members[p];
        const auto at = std::upper_bound(list.begin(), list.end(), c.joinOrder, before);
        // Keeps the cursor on the component now running. With orders 2, 5, 9 and the cursor on 5,
        // inserting 3 moves 5 from index 1 to 2, and without the step 5 would run twice. Inserting
        // 7 lands after the cursor, so it is visited in this same pass.
        if (p == runningPhase && static_cast<size_t>(at - list.begin()) <= cursor) ++cursor;
        list.insert(at, &c);
        c.listedIn |= Component::Bit(phase);
    }
}

// Must come before the component is freed, since these lists hold bare pointers.
void World::Unregister(Component& c) {
    std::erase(live, &c);
    ++liveVersion;
    std::erase(pendingStart, &c);
    for (auto& phase : members) std::erase(phase, &c);
}

// Clears a whole torn-down tree in one pass over each list. It may also drop a component still
// waiting in `pendingComponents`; the later Unregister then finds nothing to erase.
void World::UnregisterDestroyed() {
    auto destroyed = [](const Component* c) { return c->destroyed; };
    if (std::erase_if(live, destroyed) > 0) ++liveVersion;
    std::erase_if(pendingStart, destroyed);
    for (auto& phase : members) std::erase_if(phase, destroyed);
}

// Duplicates are allowed here, as the `started` flag in RunStarts lets Start run only once.
void World::QueueStart(Component& c) { pendingStart.push_back(&c); }

void World::StopRoutinesOf(Component& c) { routines.StopAllOwnedBy(&c); }

GameObject& World::AdoptRoot(std::unique_ptr<GameObject> root) {
    GameObject& adopted = *root;
    roots.push_back(std::move(root));
    return adopted;
}

std::unique_ptr<GameObject> World::DetachRoot(GameObject& root) {
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &root; });
    // Null means the object is not a root. Erasing keeps the order of the other roots, which the
    // searches follow.
    if (it == roots.end()) return nullptr;
    std::unique_ptr<GameObject> detached = std::move(*it);
    roots.erase(it);
    return detached;
}

void World::RunStarts() {
    while (!pendingStart.empty()) {
        std::vector<Component*> batch;
        // The queue is swapped out because Start may queue more components; the outer loop then
        // starts those in the same call.
        batch.swap(pendingStart);
        for (Component* c : batch) {
            // An inactive component is dropped from the queue, not kept, so it starts only if it
            // is queued again.
            if (c->started || !c->IsActiveAndEnabled()) continue;
            c->started = true;
            JoinPhases(*c);
            c->Start();
        }
    }
}

// Components added during the phase have not started, so they wait a frame; one switched on
// again during it runs now if it comes later than the current one.
template <Phase phase, void (Component::*hook)()>
void World::Dispatch() {
    std::vector<Component*>& visited = members[static_cast<size_t>(phase)];
    // Saved so that a phase run from inside a hook can hand the outer one its place back.
    const size_t outerPhase = runningPhase, outerCursor = cursor;
    runningPhase = static_cast<size_t>(phase);
    bool sawAsleep = false;
    // The phases each visited component is known to lack, gathered without a branch a visit.
    uint8_t lacked = 0;
    for (cursor = 0; cursor < visited.size(); ++cursor) {
        Component* c = visited[cursor];
        if (!c->IsActiveAndEnabled()) {
            sawAsleep = true;
            continue;
        }
        (c->*hook)();
        // Read after the hook, so a lack that shows up during the call counts in this pass.
        lacked |= c->lackedPhases;
    }
    runningPhase = outerPhase;
    cursor = outerCursor;
    // Usually nothing needs dropping, and this spares the list a second walk. Bits of other phases
    // in `lacked` are ignored.
    if (!sawAsleep && (lacked & Component::Bit(phase)) == 0) return;
    // Removal waits until the walk is over, so the cursor's indices hold. Each component is tested
    // afresh, and clearing its bit lets JoinPhases list it again later.
    std::erase_if(visited, [](Component* c) {
        if (!c->IsKnownToLack(phase) && !c->IsAsleep()) return false;
        c->listedIn &= static_cast<uint8_t>(~Component::Bit(phase));
        return true;
    });
}

void World::FixedUpdate() { Dispatch<Phase::FIXED_UPDATE, &Component::FixedUpdate>(); }
void World::Update() { Dispatch<Phase::UPDATE, &Component::Update>(); }
void World::LateUpdate() { Dispatch<Phase::LATE_UPDATE, &Component::LateUpdate>(); }

// Runs the last callbacks but frees nothing. The flag is cleared before OnDisable so that it
// cannot be sent twice, and a component that never woke gets no OnDestroy.
void World::TearDown(Component& c) {
    if (c.enableNotified) {
        c.enableNotified = false;
        c.OnDisable();
    }
    if (c.awoken) c.OnDestroy();
    // Comes after the callbacks, so routines they start are stopped as well.
    routines.StopAllOwnedBy(&c);
    // A component that goes with its object has not been marked until now, and UnregisterDestroyed
    // finds it by this flag.
    c.destroyed = true;
    GameObject::StructureChanged();
}

void World::TearDown(GameObject& object) {
    for (size_t i = 0; i < object.components.size(); ++i) TearDown(*object.components[i]);
    for (size_t i = 0; i < object.children.size(); ++i) TearDown(*object.children[i]);
}

// Needs TearDown to have run on the tree first, as that marks the components to be unregistered.
void World::Free(GameObject& object) {
    std::unique_ptr<GameObject> owned = object.parent() ? object.parent()->Detach(object) : DetachRoot(object);
    // Unregister every component of the tree before `owned` frees it; what was found on the
    // tree must not be taken for what a new object at the same address holds.
    UnregisterDestroyed();
    GameObject::StructureChanged();
}

void World::FlushDestroyed() {
    // Callbacks may destroy more things, so the rounds go on until both queues are empty.
    while (!pendingObjects.empty() || !pendingComponents.empty()) {
        std::vector<Component*> components;
        components.swap(pendingComponents);
        for (Component* c : components) {
            if (c->owner->destroyed) continue;  // goes with its object below
            TearDown(*c);
            Unregister(*c);
            auto& owned = c->owner->components;
            // This erase frees the component, so it has to be the last use of `c`.
            owned.erase(std::find_if(owned.begin(), owned.end(), [c](const auto& o) { return o.get() == c; }));
        }
        // If child B is destroyed and then its parent A, the batch is B, A. B is dropped because
        // its parent is marked, and freeing A frees both.
        std::vector<GameObject*> objects;
        objects.swap(pendingObjects);
        // Children of objects that go in the same batch go with their parents.
        std::erase_if(objects, [](GameObject* o) { return o->parent() && o->parent()->destroyed; });
        // Every tree is torn down before the first is freed, so a callback can still reach other
        // objects of the batch.
        for (GameObject* o : objects) TearDown(*o);
        for (GameObject* o : objects) Free(*o);
    }
}

// The flush also takes whatever was already waiting to be destroyed, including parts of the roots
// that are kept.
void World::ClearScene() {
    for (auto& root : roots)
        if (!root->keepAcrossScenes) Destroy(*root);
    FlushDestroyed();
}

}  // namespace engine
