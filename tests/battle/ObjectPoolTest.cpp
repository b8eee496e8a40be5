/*
 * Checks how an object pool hands out, reuses and adds instances, and how pools share one static
 * parent object. An instance counts as free when it is inactive, so users return it by
 * deactivating it. An engine must exist before a pool is made, and the shared parent must not
 * outlive that engine's scene.
 */
#include <gtest/gtest.h>

#include "battle/ObjectPool.h"
#include "platform/Engine.h"

namespace {

TEST(ObjectPool, HandsOutInactiveInstancesFirstAndGrowsWhenAllAreInUse) {
    engine::Engine engine;
    auto original = engine::GameObject::CreateTemplate("Spark");
    ObjectPool pool(*original, 2);
    ASSERT_EQ(pool.Instances().size(), 2u);
    for (engine::GameObject* instance : pool.Instances()) {
        EXPECT_FALSE(instance->activeSelf());
        EXPECT_EQ(instance->parent(), ObjectPool::objectsPoolParent);
    }
    EXPECT_EQ(ObjectPool::objectsPoolParent->name, "ObjectsPool");

    engine::GameObject& first = pool.Get();
    engine::GameObject& second = pool.Get();
    EXPECT_EQ(&first, pool.Instances()[0]);
    EXPECT_EQ(&second, pool.Instances()[1]);
    EXPECT_TRUE(first.activeSelf());
    first.SetActive(false);
    EXPECT_EQ(&pool.Get(), &first) << "back in the pool by deactivating itself";
    // Both original instances are active again here, so the pool has to add a third.
    engine::GameObject& grown = pool.Get();
    EXPECT_EQ(pool.Instances().size(), 3u);
    EXPECT_TRUE(grown.activeSelf());
    EXPECT_EQ(grown.parent(), ObjectPool::objectsPoolParent);
}

TEST(ObjectPool, AnInactiveSharedParentIsReplaced) {
    engine::Engine engine;
    auto original = engine::GameObject::CreateTemplate("Spark");
    ObjectPool first(*original, 1);
    engine::GameObject* parent = ObjectPool::objectsPoolParent;
    // Children of an inactive parent can't become active in the hierarchy, so a new pool needs a
    // live parent.
    parent->SetActive(false);
    ObjectPool second(*original, 1);
    EXPECT_NE(ObjectPool::objectsPoolParent, parent);
    EXPECT_TRUE(ObjectPool::objectsPoolParent->activeInHierarchy());
}

TEST(ObjectPool, TheSharedParentIsForgottenWithItsScene) {
    {
        // The inner scope destroys the pool and engine before the check; a static pointer left set
        // would then dangle into the next test.
        engine::Engine engine;
        auto original = engine::GameObject::CreateTemplate("Spark");
        ObjectPool pool(*original, 1);
        ASSERT_NE(ObjectPool::objectsPoolParent, nullptr);
    }
    EXPECT_EQ(ObjectPool::objectsPoolParent, nullptr);
}

}  // namespace
