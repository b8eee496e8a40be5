#pragma once
// A store of reusable copies of one template. Instances live, inactive, under one shared
// "ObjectsPool" object; taking one activates it, and it goes back by deactivating itself.
// Instances are never destroyed by the pool: they die with the scene.
#include <vector>

#include "platform/GameObject.h"

class ObjectPool {
public:
    static engine::GameObject* objectsPoolParent;

    ObjectPool(const engine::GameObject& original, int initialSize);

    // The first inactive instance, activated; a new one when all are in use.
    engine::GameObject& Get();

    const engine::GameObject& Template() const { return *original; }
    const std::vector<engine::GameObject*>& Instances() const { return pool; }

private:
    engine::GameObject& Grow();

    const engine::GameObject* original;
    std::vector<engine::GameObject*> pool;
};
