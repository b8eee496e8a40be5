#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"

using namespace engine;

namespace {

// A small tree of kinds: Mover is a base that other components derive from, Tagged a mark
// that is no component, and Mixed puts it before its Component part, so that part does not
// start the object.
struct Mover : ComponentOf<Mover> {};
struct Runner : ComponentOf<Runner, Mover> {};
struct Sprinter : ComponentOf<Sprinter, Runner> {};
struct Stone : ComponentOf<Stone> {};
struct Tagged {
    virtual ~Tagged() = default;
    int mark = 7;
};
struct Mixed : Tagged, ComponentOf<Mixed> {};

// More kinds than the remembered table has lines, so that asking about each in turn drives
// earlier answers out.
template <int N>
struct Filler : ComponentOf<Filler<N>> {};

template <int... N>
void AddFillers(GameObject& o, std::integer_sequence<int, N...>) {
    (o.AddComponent<Filler<N>>(), ...);
}

class ComponentCastTest : public ::testing::Test {
protected:
    Engine engine;
    World& world = engine.world();
};

struct KindCase {
    std::string name;
    bool (*holds)(GameObject&);
};

template <class Asked, class Added>
bool AnswersAsDynamicCast(GameObject& o) {
    Component& added = o.AddComponent<Added>();
    Asked* expected = dynamic_cast<Asked*>(&added);
    // Twice: the first answer is found, the second remembered.
    return o.GetComponent<Asked>() == expected && o.GetComponent<Asked>() == expected;
}

class ComponentCastKinds : public ComponentCastTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ComponentCastKinds, AnswerIsTheOneDynamicCastGives) {
    GameObject& o = world.Create(GetParam().name);
    EXPECT_TRUE(GetParam().holds(o));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ComponentCastKinds,
    ::testing::Values(KindCase{"SameClass", AnswersAsDynamicCast<Runner, Runner>},
                      KindCase{"BaseOfIt", AnswersAsDynamicCast<Mover, Sprinter>},
                      KindCase{"DerivedFromIt", AnswersAsDynamicCast<Sprinter, Runner>},
                      KindCase{"Unrelated", AnswersAsDynamicCast<Stone, Runner>},
                      KindCase{"ComponentPartNotFirst", AnswersAsDynamicCast<Mixed, Mixed>},
                      KindCase{"MarkThatIsNoComponent", AnswersAsDynamicCast<Tagged, Mixed>},
                      KindCase{"MarkOnAClassWithout", AnswersAsDynamicCast<Tagged, Stone>}),
    [](const auto& info) { return info.param.name; });

TEST_F(ComponentCastTest, MixedClassIsFoundAtItsOwnAddressWithItsMark) {
    GameObject& o = world.Create("o");
    Mixed& added = o.AddComponent<Mixed>();
    EXPECT_EQ(o.GetComponent<Mixed>(), &added);
    ASSERT_NE(o.GetComponent<Tagged>(), nullptr);
    EXPECT_EQ(o.GetComponent<Tagged>()->mark, 7);
}

// One kind asked of objects of two classes, one a Mover and one not, in turn: an answer kept
// for one class must never be given for the other.
TEST_F(ComponentCastTest, AnswersForDifferentClassesAreKeptApart) {
    GameObject& runnerObject = world.Create("runner");
    GameObject& stoneObject = world.Create("stone");
    Runner& runner = runnerObject.AddComponent<Runner>();
    stoneObject.AddComponent<Stone>();
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(runnerObject.GetComponent<Mover>(), &runner);
        EXPECT_EQ(stoneObject.GetComponent<Mover>(), nullptr);
    }
}

// Many classes on one object share the table's lines; answers driven out are found again.
TEST_F(ComponentCastTest, ManyClassesOnOneObjectStillFindTheirOwn) {
    GameObject& o = world.Create("o");
    AddFillers(o, std::make_integer_sequence<int, 33>{});
    Sprinter& sprinter = o.AddComponent<Sprinter>();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(o.GetComponent<Mover>(), &sprinter);
        EXPECT_EQ(o.GetComponent<Filler<20>>(), o.Components()[20].get());
        EXPECT_EQ(o.GetComponent<Stone>(), nullptr);
        EXPECT_EQ(o.GetComponents<Mover>(), (std::vector<Mover*>{&sprinter}));
    }
}

TEST_F(ComponentCastTest, WorldListsEveryComponentOfAKindAmongOthers) {
    GameObject& o = world.Create("o");
    Runner& runner = o.AddComponent<Runner>();
    o.AddComponent<Stone>();
    Sprinter& sprinter = o.AddComponent<Sprinter>();
    o.AddComponent<Mixed>();
    EXPECT_EQ(world.FindObjectsOfType<Mover>(), (std::vector<Mover*>{&runner, &sprinter}));
    EXPECT_EQ(world.FindObjectsOfType<Sprinter>(), (std::vector<Sprinter*>{&sprinter}));
}

}  // namespace
