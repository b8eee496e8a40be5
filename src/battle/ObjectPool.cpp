/*
 * Hands out copies of a template, reusing inactive ones and instantiating another when none is
 * free. Being inactive is the only sign that a copy is free, so users deactivate it to return it
 * and must not destroy it, as the pool keeps raw pointers. The template must outlive the pool as
 * well.
 */
#include "battle/ObjectPool.h"

#include "platform/Engine.h"

engine::GameObject* ObjectPool::objectsPoolParent = nullptr;

namespace {

// Forgets the shared parent when its scene goes, so the next pool makes a new one.
class PoolParentMark : public engine::ComponentOf<PoolParentMark> {
public:
    void OnDestroy() override {
        // A newer parent may already have replaced this one, and its pointer must survive.
        if (ObjectPool::objectsPoolParent == &gameObject()) ObjectPool::objectsPoolParent = nullptr;
    }
};

engine::GameObject& SharedParent() {
    // A reference, so the assignment below updates the pointer shared by the pools.
    engine::GameObject*& parent = ObjectPool::objectsPoolParent;
    if (!parent || parent->IsDestroyed() || !parent->activeInHierarchy()) {
        parent = &engine::Engine::Current().world().Create("ObjectsPool");
        parent->AddComponent<PoolParentMark>();
    }
    return *parent;
}

}  // namespace

ObjectPool::ObjectPool(const engine::GameObject& original_, int initialSize) : original(&original_) {
    SharedParent();
    for (int i = 0; i < initialSize; ++i) Grow().SetActive(false);
}

engine::GameObject& ObjectPool::Get() {
    for (engine::GameObject* instance : pool) {
        if (!instance->activeInHierarchy()) {
            instance->SetActive(true);
            return *instance;
        }
    }
    return Grow();
}

engine::GameObject& ObjectPool::Grow() {
    engine::GameObject& instance = engine::Engine::Current().world().Instantiate(*original, &SharedParent());
    pool.push_back(&instance);
    return instance;
}
