/*
 * Checks the life of objects and components in a world: waking, enabling, updating, copying,
 * searching, reparenting and destroying. Components that write to a journal or count their updates
 * let a test see which hooks ran and in what order. Creation and activation take effect inside the
 * call, whereas destruction is asked for first and carried out when the frame ends, so many tests
 * run a frame before they look. Templates live outside the world and stay silent until a copy of
 * them joins it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Fields.h"

using namespace engine;

namespace {

// Records every lifecycle call into a shared journal as "name:Hook".
struct Recorder : ComponentOf<Recorder> {
    // Not owned. Copies keep the pointer and the label, so a template's copies all write to the
    // same journal under the same name.
    std::vector<std::string>* journal = nullptr;
    std::string label;
    Recorder(std::vector<std::string>* j, std::string l) : journal(j), label(std::move(l)) {}
    void Note(const char* hook) { journal->push_back(label + ":" + hook); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Points at a child of its own object; a copy must point at the copy's child.
struct Holder : ComponentOf<Holder> {
    GameObject* part = nullptr;
    void Describe(Fields& f) override { f.reference("part", part); }
};

struct Counter : ComponentOf<Counter> {
    int updates = 0;
    void Update() override { ++updates; }
};

class GameObjectTest : public ::testing::Test {
protected:
    std::vector<std::string> journal;  // outlives the engine, whose teardown still writes to it
    Engine engine;
    World& world = engine.world();
};

TEST_F(GameObjectTest, NewComponentWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    GameObject& o = world.Create("o");
    o.AddComponent<Recorder>(&journal, "r");
    EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
    journal.clear();
    // At 0.02 s the frame owes exactly one fixed step, which shows that Start comes before
    // FixedUpdate as well as before Update.
    engine.Frame(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r:Start", "r:FixedUpdate", "r:Update", "r:LateUpdate"}));
}

TEST_F(GameObjectTest, InactiveObjectWakesOnlyWhenActivated) {
    GameObject& o = world.Create("o");
    o.SetActive(false);
    o.AddComponent<Recorder>(&journal, "r");
    engine.Frame(0.02f);
    EXPECT_TRUE(journal.empty());
    o.SetActive(true);
    // No Start yet: activation wakes and enables at once, but Start waits for the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
}

TEST_F(GameObjectTest, DeactivatingAParentDisablesTheWholeHierarchyOnce) {
    GameObject& parent = world.Create("parent");
    GameObject& child = parent.CreateChild("child");
    child.AddComponent<Recorder>(&journal, "c");
    // Drops the Awake and OnEnable from adding the component, so that only the switching below is
    // recorded.
    journal.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    child.SetActive(false);  // already inactive in the hierarchy: no second OnDisable
    parent.SetActive(true);  // child still switched off by itself
    // Three SetActive calls, one entry: only the first changed whether the child was active in the
    // hierarchy.
    EXPECT_EQ(journal, (std::vector<std::string>{"c:OnDisable"}));
    // Now the child and its parent are both switched on, so the child is enabled again.
    child.SetActive(true);
    EXPECT_EQ(journal.back(), "c:OnEnable");
}

TEST_F(GameObjectTest, DisabledComponentIsAwakeButGetsNoUpdates) {
    GameObject& o = world.Create("o");
    auto& counter = o.AddComponent<Counter>();
    counter.SetEnabled(false);
    engine.RunFrames(3);
    EXPECT_EQ(counter.updates, 0);
    counter.SetEnabled(true);
    engine.RunFrames(2);
    // Only the two frames since enabling count; the three missed ones are not made up for.
    EXPECT_EQ(counter.updates, 2);
}

TEST_F(GameObjectTest, InstantiateMakesAnIndependentDeepCopyWithRepointedReferences) {
    auto prefab = GameObject::CreateTemplate("unit");
    prefab->tag = "Unit";
    GameObject& body = prefab->CreateChild("body");
    body.transform().localPosition = {1, 2, 0};
    prefab->AddComponent<Holder>().part = &body;
    prefab->AddComponent<Recorder>(&journal, "u");
    EXPECT_TRUE(journal.empty()) << "templates get no lifecycle calls";

    GameObject& a = world.Instantiate(*prefab, Vec3{5, 0, 0});
    GameObject& b = world.Instantiate(*prefab);
    // The first copy is fully awake and enabled before the second is made.
    EXPECT_EQ(journal, (std::vector<std::string>{"u:Awake", "u:OnEnable", "u:Awake", "u:OnEnable"}));
    EXPECT_EQ(a.tag, "Unit");
    EXPECT_EQ(a.GetComponent<Holder>()->part, a.FindChild("body"));
    EXPECT_NE(a.GetComponent<Holder>()->part, b.GetComponent<Holder>()->part);
    // The given position places the copy's root, and the child's offset adds to it: 5 + 1 = 6 in x
    // and 0 + 2 = 2 in y.
    EXPECT_EQ(a.FindChild("body")->transform().position(), (Vec3{6, 2, 0}));
    a.FindChild("body")->transform().localPosition = {9, 9, 0};
    EXPECT_EQ(body.transform().localPosition, (Vec3{1, 2, 0})) << "the template is untouched";
}

TEST_F(GameObjectTest, InstantiatedInactiveTemplateStaysAsleepUntilActivated) {
    auto prefab = GameObject::CreateTemplate("pooled");
    // The copy takes over the switched-off state, which is what keeps it from waking inside
    // Instantiate.
    prefab->SetActive(false);
    prefab->AddComponent<Recorder>(&journal, "p");
    GameObject& copy = world.Instantiate(*prefab);
    EXPECT_TRUE(journal.empty());
    copy.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
}

TEST_F(GameObjectTest, DestroyWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    GameObject& parent = world.Create("parent");
    parent.AddComponent<Recorder>(&journal, "p");
    parent.CreateChild("child").AddComponent<Recorder>(&journal, "c");
    // A frame of zero length gets the first-frame calls out of the way, so the cleared journal
    // will hold only the teardown.
    engine.Frame(0.0f);
    journal.clear();
    world.Destroy(parent);
    world.Destroy(parent);  // twice is harmless
    EXPECT_EQ(world.ObjectCount(), 2u) << "still there until the frame ends";
    EXPECT_EQ(world.Find("parent"), nullptr) << "but no longer found";
    engine.Frame(0.0f);
    // The parent goes first, and each object is disabled and then destroyed before the next one's
    // turn. The second Destroy added no entries.
    EXPECT_EQ(journal, (std::vector<std::string>{"p:OnDisable", "p:OnDestroy", "c:OnDisable", "c:OnDestroy"}));
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(GameObjectTest, DestroyedComponentLeavesItsObject) {
    GameObject& o = world.Create("o");
    auto& counter = o.AddComponent<Counter>();
    world.Destroy(counter);
    // Like a destroyed object, a destroyed component is no longer found from the moment of the
    // call, before a frame has run.
    EXPECT_EQ(o.GetComponent<Counter>(), nullptr);
    engine.RunFrames(2);
    EXPECT_TRUE(o.Components().empty());
}

// The world keeps each type's components between searches; every join and leave must show.
TEST_F(GameObjectTest, FindObjectsOfTypeFollowsEveryJoinAndLeaveInJoiningOrder) {
    // Searches afresh on each call, so each check sees the world as it stands then.
    auto names = [&] {
        std::vector<std::string> found;
        for (Counter* counter : world.FindObjectsOfType<Counter>()) found.push_back(counter->gameObject().name);
        return found;
    };
    GameObject& a = world.Create("a");
    a.AddComponent<Counter>();
    GameObject& b = world.Create("b");
    b.AddComponent<Holder>();
    EXPECT_EQ(names(), (std::vector<std::string>{"a"}));
    auto& late = b.AddComponent<Counter>();
    world.Create("c").AddComponent<Counter>();
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b", "c"}));
    late.SetEnabled(false);
    // A disabled component is left out of the search although it still sits on its object.
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "c"}));
    late.SetEnabled(true);
    world.Destroy(a);
    engine.Frame(0.0f);
    // Enabling again gives the component back its old place: b comes before c and not after it.
    EXPECT_EQ(names(), (std::vector<std::string>{"b", "c"}));
    world.Destroy(late);
    engine.Frame(0.0f);
    EXPECT_EQ(names(), (std::vector<std::string>{"c"}));
    // Only b's Counter was destroyed, so the object and its Holder are still found.
    EXPECT_EQ(world.FindObjectOfType<Holder>(), b.GetComponent<Holder>());
    // The source here is a live object, not a template. Its copy has the same name, hence the two
    // equal entries.
    world.Instantiate(*world.Find("c"));
    EXPECT_EQ(names(), (std::vector<std::string>{"c", "c"}));
}

struct SelfDestroyer : ComponentOf<SelfDestroyer> {
    GameObject* other = nullptr;
    void OnDestroy() override {
        // Runs while the world is already carrying out destructions, so the object must still be
        // able to reach its world here.
        if (other) gameObject().world()->Destroy(*other);
    }
};

TEST_F(GameObjectTest, DestroyingFromOnDestroyIsFlushedInTheSameFrame) {
    GameObject& a = world.Create("a");
    GameObject& b = world.Create("b");
    a.AddComponent<SelfDestroyer>().other = &b;
    world.Destroy(a);
    engine.Frame(0.0f);
    // One frame has to be enough: the request for b arrives during the clearing at the frame's end
    // and must be handled before that clearing finishes.
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(GameObjectTest, FindByNamePathAndTagSkipsInactiveObjects) {
    GameObject& hud = world.Create("Hud");
    hud.CreateChild("Gold").tag = "Counter";
    GameObject& hidden = world.Create("Hidden");
    hidden.tag = "Counter";
    hidden.SetActive(false);
    EXPECT_EQ(world.Find("Hud/Gold"), hud.FindChild("Gold"));
    // A plain name finds a child too, not just an object at the top.
    EXPECT_EQ(world.Find("Gold"), hud.FindChild("Gold"));
    EXPECT_EQ(world.Find("Hidden"), nullptr);
    // Two objects carry the tag, but the hidden one is inactive and does not count.
    EXPECT_EQ(world.FindGameObjectsWithTag("Counter").size(), 1u);
    EXPECT_EQ(world.FindWithTag("Nothing"), nullptr);
}

TEST_F(GameObjectTest, ReparentingKeepsTheWorldPlacementAndFollowsTheNewParentsActivation) {
    GameObject& a = world.Create("a");
    a.transform().localPosition = {10, 0, 0};
    a.transform().localScale = {2, 2, 1};
    GameObject& b = world.Create("b");
    b.transform().localPosition = {4, 4, 0};
    auto& counter = b.AddComponent<Counter>();
    a.SetActive(false);
    b.SetParent(&a);
    EXPECT_NEAR(b.transform().position().x, 4, 1e-5);
    // The world x stays 4, so the local one must undo the parent's offset and scale: (4 - 10) / 2
    // = -3.
    EXPECT_NEAR(b.transform().localPosition.x, -3, 1e-5);
    EXPECT_FALSE(b.activeInHierarchy());
    engine.RunFrames(2);
    EXPECT_EQ(counter.updates, 0);
    // By now b is a child of a, so this would make a its own ancestor. The call leaves a without a
    // parent instead of throwing.
    a.SetParent(&b);  // a cycle is refused
    EXPECT_EQ(a.parent(), nullptr);
}

TEST_F(GameObjectTest, SiblingIndexReordersBothTheObjectsAndTheirTransforms) {
    GameObject& parent = world.Create("parent");
    for (const char* name : {"a", "b", "c", "d"}) parent.CreateChild(name);
    // Builds the order from the object's children and again from the transform's, and checks that
    // the two lists agree on each call.
    auto names = [&] {
        std::string order, transforms;
        for (const auto& child : parent.Children()) order += child->name;
        for (const Transform* child : parent.transform().children()) transforms += child->gameObject().name;
        EXPECT_EQ(order, transforms);
        return order;
    };
    GameObject& d = *parent.FindChild("d");
    // The child is taken out and put back at the new index, and the others close up: abcd becomes
    // adbc.
    d.SetSiblingIndex(1);
    EXPECT_EQ(names(), "adbc");
    EXPECT_EQ(d.SiblingIndex(), 1);
    parent.FindChild("a")->SetSiblingIndex(99);  // clamped to the last place
    EXPECT_EQ(names(), "dbca");
    // A negative index is clamped to the first place.
    parent.FindChild("a")->SetSiblingIndex(-3);
    EXPECT_EQ(names(), "adbc");
    // An object without a parent can be asked too; this one, alone at the top, gives 0.
    EXPECT_EQ(parent.SiblingIndex(), 0);
}

TEST_F(GameObjectTest, GetComponentsInChildrenSkipsInactiveUnlessAsked) {
    GameObject& root = world.Create("root");
    root.AddComponent<Counter>();
    GameObject& off = root.CreateChild("off");
    off.AddComponent<Counter>();
    off.SetActive(false);
    EXPECT_EQ(root.GetComponentsInChildren<Counter>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Counter>(true).size(), 2u);
    // The upward search starts at the object itself and finds its component even though the object
    // is inactive.
    EXPECT_EQ(off.GetComponentInParent<Counter>(), off.GetComponent<Counter>()) << "itself first";
    // The new child has no Counter of its own, so the search goes on to its parent.
    EXPECT_EQ(root.CreateChild("bare").GetComponentInParent<Counter>(), root.GetComponent<Counter>());
}

TEST_F(GameObjectTest, ObjectsKeptAcrossScenesSurviveASceneChange) {
    engine.scenes().Register("Next", [](World& w) { w.Create("fresh"); });
    GameObject& kept = world.Create("kept");
    world.DontDestroyOnLoad(kept);
    world.Create("dropped");
    // The returned handle is dropped; the load still goes ahead during the following frames.
    engine.scenes().LoadAsync("Next");
    engine.RunFrames(2);
    EXPECT_NE(world.Find("kept"), nullptr);
    EXPECT_EQ(world.Find("dropped"), nullptr);
    // The scene's registered function has filled the same world that still holds the kept object.
    EXPECT_NE(world.Find("fresh"), nullptr);
}

}  // namespace
