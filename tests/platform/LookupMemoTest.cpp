/*
 * Checks a memo that stores the result of a lookup and runs the lookup again once the object tree
 * has changed. Remembering wraps two such memos, one for a parent and one for a list of children,
 * and counts the parent lookups. The static asserts settle at compile time which value types count
 * as free of padding. The last test checks that pointers remembered in a template do not survive
 * into its copy.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/LookupMemo.h"

using namespace engine;

namespace {

// What a memo may hold: every byte a part of the value, so a copy's check for pointers into
// its template never reads a padding byte.
struct ThreePointers {
    void* a;
    void* b;
    void* c;
};
// On a 64-bit platform four unused bytes follow index so that the pointer is aligned to 8.
struct HoleAfterInt {
    int index;
    void* at;
};
struct DeclaredWhole {
    std::shared_ptr<int> held;
    int64_t index;
    // With a 16-byte shared_ptr the parts make 16 + 8 = 24, the size of the whole, so nothing is
    // left over.
    static constexpr bool PaddingFree() { return sizeof(DeclaredWhole) == sizeof(held) + sizeof(index); }
};
struct DeclaredWithHole {
    std::shared_ptr<int> held;
    int index;
    // The parts make 16 + 4 = 20, but alignment rounds the struct up to 24, so this is false.
    static constexpr bool PaddingFree() { return sizeof(DeclaredWithHole) == sizeof(held) + sizeof(index); }
};
static_assert(PADDING_FREE<const GameObject*>);
static_assert(PADDING_FREE<ThreePointers>);
static_assert(PADDING_FREE<std::vector<const Component*>>);
static_assert(PADDING_FREE<std::shared_ptr<const int>>);
static_assert(PADDING_FREE<DeclaredWhole>);
static_assert(!PADDING_FREE<HoleAfterInt>);
static_assert(!PADDING_FREE<DeclaredWithHole>);
static_assert(PADDING_FREE<std::vector<HoleAfterInt>>, "a vector's elements live outside the component");

// Remembers the nearest object above it and every object of its tree's first level.
struct Remembering : ComponentOf<Remembering> {
    // Mutable because the const Above counts here each time its lambda really runs; Children does
    // not count.
    mutable int lookups = 0;
    const GameObject* Above() const {
        return above.Get([this] {
            ++lookups;
            return gameObject().parent();
        });
    }
    const std::vector<const GameObject*>& Children() const {
        return children.Get([this] {
            std::vector<const GameObject*> found;
            for (const auto& child : gameObject().Children()) found.push_back(child.get());
            return found;
        });
    }

private:
    mutable LookupMemo<const GameObject*> above;
    mutable LookupMemo<std::vector<const GameObject*>> children;
};

class LookupMemoTest : public ::testing::Test {
protected:
    Engine engine;
    World& world = engine.world();
};

TEST_F(LookupMemoTest, RemembersUntilTheStructureChanges) {
    GameObject& parent = world.Create("parent");
    auto& memo = world.Create("child", &parent).AddComponent<Remembering>();
    EXPECT_EQ(memo.Above(), &parent);
    EXPECT_EQ(memo.Above(), &parent);
    EXPECT_EQ(memo.lookups, 1);
    GameObject& other = world.Create("other");
    // Moving the object outdates the remembered parent, so the next Above looks it up again and
    // the count goes from 1 to 2.
    memo.gameObject().SetParent(&other);
    EXPECT_EQ(memo.Above(), &other);
    EXPECT_EQ(memo.lookups, 2);
}

TEST_F(LookupMemoTest, ACopyOfATemplateThatRemembersItsOwnPartsLooksThemUpAfresh) {
    auto prefab = GameObject::CreateTemplate("prefab");
    GameObject& holder = prefab->CreateChild("holder");
    holder.CreateChild("first");
    holder.CreateChild("second");
    auto& original = holder.AddComponent<Remembering>();
    // Both memos are filled before the copy is made; with empty ones the test could not show a
    // stale pointer into the template.
    ASSERT_EQ(original.Above(), prefab.get());
    ASSERT_EQ(original.Children().size(), 2u);

    GameObject& copy = world.Instantiate(*prefab);
    const auto& copied = *copy.FindChild("holder")->GetComponent<Remembering>();
    EXPECT_EQ(copied.Above(), &copy);
    EXPECT_EQ(copied.Children(), (std::vector<const GameObject*>{copy.FindChild("holder")->FindChild("first"),
                                                                  copy.FindChild("holder")->FindChild("second")}));
}

}  // namespace
