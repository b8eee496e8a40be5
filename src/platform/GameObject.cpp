/*
 * Runs the life of scene objects: activation, component callbacks, re-parenting, sibling order and
 * copying. SetActive and SetParent both lead to RefreshActivation, which works out
 * activeInHierarchy_ from the parent and walks down the tree, while Activate, NotifyEnable and
 * NotifyDisable turn the change into component callbacks. The tree is held twice, as owning
 * pointers in children and as plain pointers in the transforms' children_, and both lists must
 * keep the same order.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace engine {

namespace {
// Templates and live objects draw from the same counter, and a copy made by CloneTree gets a
// number of its own.
int nextInstanceId = 1;
}

GameObject::GameObject(std::string name_) : name(std::move(name_)), instanceId_(nextInstanceId++) {}

// Defined here, where Component is a complete type, as destroying the owned pointers requires.
GameObject::~GameObject() = default;

std::unique_ptr<GameObject> GameObject::CreateTemplate(std::string name) {
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

GameObject* GameObject::parent() const {
    return transform_.parent_ ? &transform_.parent_->gameObject() : nullptr;
}

bool GameObject::IsGone(const Component& c) { return c.destroyed; }

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActivation();
}

void GameObject::RefreshActivation() {
    // Reads the parent's flag, so a parent has to be updated before its children. With the parent
    // off, a child whose activeSelf_ is true still comes out inactive; if it was inactive before,
    // the walk stops here, as nothing below it can change either.
    const bool now = activeSelf_ && (!parent() || parent()->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    // Set before the callbacks, because Activate checks it and a nested SetActive compares against
    // it.
    activeInHierarchy_ = now;
    if (IsLive()) {
        // Goes by index because a callback may add a component and reallocate the vector. Such a
        // newcomer was already activated by Attach; meeting it again here is harmless, since
        // awoken and enableNotified stop a second round.
        for (size_t i = 0; i < components.size(); ++i) {
            Component& c = *components[i];
            if (c.destroyed) continue;
            if (now) {
                Activate(c);
            } else {
                NotifyDisable(c);
                world_->StopRoutinesOf(c);
            }
            // A callback switched this object again; that nested call finished the work.
            if (activeInHierarchy_ != now) return;
        }
    }
    for (size_t i = 0; i < children.size(); ++i) children[i]->RefreshActivation();
}

// Awake runs once per component, even on a disabled one, and its flag is set first so that a
// nested activation can't repeat it. The conditions for OnEnable are tested after Awake, which may
// itself switch off the object or the component.
void GameObject::Activate(Component& c) {
    if (!c.awoken) {
        c.awoken = true;
        c.Awake();
    }
    if (activeInHierarchy_ && c.enabled_ && !c.destroyed) NotifyEnable(c);
}

// enableNotified pairs the callbacks: OnDisable is sent only after an OnEnable, and neither twice
// in a row. A component that hasn't started is queued for its start; one that has goes straight
// back into the world's phases.
void GameObject::NotifyEnable(Component& c) {
    if (c.enableNotified) return;
    c.enableNotified = true;
    c.OnEnable();
    if (!c.started) world_->QueueStart(c);
    else world_->JoinPhases(c);
}

void GameObject::NotifyDisable(Component& c) {
    if (!c.enableNotified) return;
    c.enableNotified = false;
    c.OnDisable();
}

// The owner is set and the component registered before Activate, so Awake can already use its
// object and world. On a live, active object Awake therefore runs before AddComponent returns; on
// a template the component is just stored.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner = this;
    components.push_back(std::move(component));
    StructureChanged();
    if (!IsLive()) return;
    world_->Register(c);
    if (activeInHierarchy_) Activate(c);
}

// Only links the two trees. The world pointer and the activation flag of the child are left as
// they were, so the caller has to bring them up to date.
GameObject& GameObject::Adopt(std::unique_ptr<GameObject> child) {
    GameObject& adopted = *child;
    adopted.transform_.parent_ = &transform_;
    transform_.children_.push_back(&adopted.transform_);
    children.push_back(std::move(child));
    return adopted;
}

// Hands ownership to the caller, or returns null when `child` isn't a direct child. Dropping the
// result destroys the whole subtree.
std::unique_ptr<GameObject> GameObject::Detach(GameObject& child) {
    auto it = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children.end()) return nullptr;
    std::unique_ptr<GameObject> detached = std::move(*it);
    children.erase(it);
    std::erase(transform_.children_, &child.transform_);
    child.transform_.parent_ = nullptr;
    return detached;
}

void GameObject::JoinWorld(World* world) {
    world_ = world;
    for (auto& child : children) child->JoinWorld(world);
}

GameObject& GameObject::CreateChild(std::string childName) {
    GameObject& child = Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(childName))));
    child.world_ = world_;
    // Copying the flag is enough: a new child has activeSelf_ true and no components yet, so no
    // callback is due.
    child.activeInHierarchy_ = activeInHierarchy_;
    return child;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent()) return;
    if (!IsLive() || (newParent && newParent->world_ != world_)) {
        Log::Write("[Engine] SetParent needs two objects of the same world: " + name);
        return;
    }
    // Hanging an object below itself would leave a ring that owns itself, cut off from the world's
    // roots.
    if (newParent && newParent->transform_.IsChildOf(transform_)) {
        Log::Write("[Engine] Can't parent " + name + " under its own descendant " + newParent->name);
        return;
    }
    // Read before the move, since the world placement depends on the old parents.
    const Vec3 position = transform_.position();
    const float rotation = transform_.rotation();
    const Vec2 scale = transform_.lossyScale();
    std::unique_ptr<GameObject> self = parent() ? parent()->Detach(*this) : world_->DetachRoot(*this);
    if (newParent) newParent->Adopt(std::move(self));
    else world_->AdoptRoot(std::move(self));
    StructureChanged();
    if (worldPositionStays) transform_.RestoreWorld(position, rotation, scale);
    // Comes last, so callbacks set off by the new parent's state see the final parent and
    // placement.
    RefreshActivation();
}

namespace {

// Moves the element at `from` to `to`, shifting the ones between.
template <class T>
void MoveElement(std::vector<T>& items, size_t from, size_t to) {
    // With a, b, c, d, moving 0 to 2 gives b, c, a, d, and moving 2 to 0 gives c, a, b, d. Equal
    // positions change nothing.
    if (from < to) std::rotate(items.begin() + from, items.begin() + from + 1, items.begin() + to + 1);
    else std::rotate(items.begin() + to, items.begin() + from, items.begin() + from + 1);
}

}  // namespace

int GameObject::SiblingIndex() const {
    const GameObject* owner = parent();
    if (!owner) return 0;
    const auto& siblings = owner->transform_.children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), &transform_) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    GameObject* owner = parent();
    if (!owner) return;
    const size_t from = static_cast<size_t>(SiblingIndex());
    // The owner has at least this child, so the upper bound is 0 or more. Among three siblings, 9
    // becomes 2 and -5 becomes 0.
    const size_t to = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(owner->children.size()) - 1));
    // The index was found in the transforms' list but is applied to both, which works only while
    // their orders match.
    MoveElement(owner->children, from, to);
    MoveElement(owner->transform_.children_, from, to);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    Transform* found = transform_.Find(path);
    return found ? &found->gameObject() : nullptr;
}

// Builds a copy outside any world: components are pushed directly instead of through Attach, so no
// Awake or OnEnable runs here. The map receives each original with its size and its copy; a
// destroyed component is entered with null, as it has no counterpart.
std::unique_ptr<GameObject> GameObject::CloneTree(CloneMap& map) const {
    auto copy = std::unique_ptr<GameObject>(new GameObject(name));
    copy->tag = tag;
    copy->activeSelf_ = activeSelf_;
    copy->activeInHierarchy_ = activeInHierarchy_;
    copy->transform_.localPosition = transform_.localPosition;
    copy->transform_.localRotation = transform_.localRotation;
    copy->transform_.localScale = transform_.localScale;
    map.Add(this, sizeof(GameObject), copy.get());
    for (const auto& c : components) {
        if (c->destroyed) {
            map.Add(c.get(), c->Footprint(), nullptr);
            continue;
        }
        std::unique_ptr<Component> cc = c->Clone();
        cc->owner = copy.get();
        map.Add(c.get(), c->Footprint(), cc.get());
        copy->components.push_back(std::move(cc));
    }
    for (const auto& child : children) copy->Adopt(child->CloneTree(map));
    return copy;
}

void GameObject::SendTriggerEnter(Collider2D& other) {
    // The size is read again on each pass, so a component added by a callback is reached too, and
    // the reallocation does no harm.
    for (size_t i = 0; i < components.size(); ++i)
        if (components[i]->IsActiveAndEnabled()) components[i]->OnTriggerEnter2D(other);
}

}  // namespace engine
