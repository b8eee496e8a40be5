/*
 * Checks the three uses of a component's Describe list: filling fields from JSON content,
 * repointing references in a copy, and finding numbers outside their ranges. The tests build a
 * template or live object, set its fields by hand or through Read, and then instantiate it or ask
 * for its problems. Reading throws ContentError at a bad field, while the range check returns its
 * findings as a list. A copy that would still refer to parts of its source is given up with
 * StaleReference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ContentFields.h"
#include "platform/Engine.h"
#include "platform/FieldRanges.h"
#include "platform/Fields.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// A component for references to point at. GameObjectTest.cpp has a different Counter; the
// anonymous namespaces keep the two types apart.
struct Counter : ComponentOf<Counter> {
    int updates = 0;
};

// A record of a list: a named shell with a charge and the part it sits in.
struct Shell {
    std::string name;
    float charge = 1;
    GameObject* slot = nullptr;

    // Not an override, as Shell is a plain struct: it is reached through the records call in
    // Turret's Describe, and lists its fields in the same way a component does.
    void Describe(Fields& f) {
        f.text("name", name);
        f.number("charge", charge, {0, 5});
        f.child("slot", slot);
    }
};

// Lists a field of every kind and a reference of every kind.
struct Turret : ComponentOf<Turret> {
    float reload = 1;
    int32_t shots = 3;
    bool loud = false;
    std::string sound = "Bang";
    std::vector<std::string> looks{"plain"};
    Color tint{1, 1, 1, 1};
    GameObject* barrel = nullptr;     // named in content
    Counter* counter = nullptr;       // found by code
    Transform* aim = nullptr;         // a part of an object
    GameObject* target = nullptr;     // a scene object, outside any template
    std::vector<GameObject*> wheels;  // parts of its own object
    // Starts with one entry so that replacing can be told from appending: two entries from content
    // must leave two, not three.
    std::vector<Shell> shells{{"spare", 1, nullptr}};

    // The names given here are the JSON keys and also appear in the error and range messages, so
    // renaming one changes the content format.
    void Describe(Fields& f) override {
        f.number("reload", reload, {0.05f, 10});
        f.number("shots", shots, {1, 100});
        f.flag("loud", loud);
        f.text("sound", sound);
        f.texts("looks", looks);
        f.color("tint", tint);
        // Content gives a path below the turret's own object, such as base/barrel, and reading
        // turns it into a pointer. A path that leads nowhere is a ContentError.
        f.child("barrel", barrel);
        f.reference("counter", counter);
        f.reference("aim", aim);
        f.reference("target", target);
        f.references("wheels", wheels);
        // The 3 is the most entries content may give; a list of four is refused.
        f.records("shells", shells, 3);
    }
};

// Keeps a reference its field list does not name: the fault the check after a copy exists for.
struct Forgetful : ComponentOf<Forgetful> {
    float size = 1;
    // Without a Describe, a copy takes this pointer over as it stands. That is fine for a scene
    // object, but a pointer to a template's child would leave the copy tied to the template.
    GameObject* part = nullptr;
};

class FieldsTest : public ::testing::Test {
protected:
    Engine engine;
    // Bound to the engine's own world, so engine has to be declared first.
    World& world = engine.world();

    // The JSON is passed in directly; the path is what the expected error messages begin with.
    static void Read(Component& component, const json& document) {
        ContentFields::Read(component, ContentReader(document, "Units/Turret.json"));
    }
};

TEST_F(FieldsTest, ContentFillsTheListedFieldsAndAnAbsentFieldKeepsItsDefault) {
    auto prefab = GameObject::CreateTemplate("turret");
    // The children have to exist before Read, which looks the barrel's path up at once.
    prefab->CreateChild("base").CreateChild("barrel");
    Turret& turret = prefab->AddComponent<Turret>();
    Read(turret, json::parse(R"({"reload": 0.5, "shots": 7, "loud": true, "looks": ["rusty", "new"],
                                 "tint": "#ff0000", "barrel": "base/barrel"})"));
    EXPECT_FLOAT_EQ(turret.reload, 0.5f);
    EXPECT_EQ(turret.shots, 7);
    EXPECT_TRUE(turret.loud);
    EXPECT_EQ(turret.sound, "Bang");
    EXPECT_EQ(turret.looks, (std::vector<std::string>{"rusty", "new"}));
    // Six hex digits carry no alpha, and the colour comes out opaque: ff0000 gives 1, 0, 0 with
    // alpha 1.
    EXPECT_EQ(turret.tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(turret.barrel, prefab->FindChild("base/barrel"));
}

// One table row: the test's name suffix, the JSON to read and the full text of the expected error.
// The name may hold only letters, digits and underscores, as gtest requires of parameter names.
struct BadField {
    const char* name;
    const char* document;
    const char* message;
};

// The one test body below serves two tables, one for plain fields and one for records, each
// instantiated under its own prefix.
class FieldsContentErrorTest : public FieldsTest, public testing::WithParamInterface<BadField> {};

TEST_P(FieldsContentErrorTest, NamesFileAndField) {
    auto prefab = GameObject::CreateTemplate("turret");
    Turret& turret = prefab->AddComponent<Turret>();
    try {
        Read(turret, json::parse(GetParam().document));
        // Reached only if Read accepts the document. An exception of another type is not caught
        // here and fails the test by itself.
        FAIL() << "expected a ContentError";
    } catch (const ContentError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

// Messages are compared whole, so a change to the wording or to a range in Describe has to be
// repeated in these rows.
INSTANTIATE_TEST_SUITE_P(Table, FieldsContentErrorTest, testing::Values(
    BadField{"HugeDuration", R"({"reload": 1e38})", "Units/Turret.json: reload: must be between 0.05 and 10"},
    BadField{"TinyDuration", R"({"reload": 1e-9})", "Units/Turret.json: reload: must be between 0.05 and 10"},
    BadField{"CountBelowRange", R"({"shots": 0})", "Units/Turret.json: shots: must be between 1 and 100"},
    BadField{"WrongType", R"({"loud": "yes"})", "Units/Turret.json: loud: expected true or false, got string"},
    BadField{"ChildMissing", R"({"barrel": "nope"})", "Units/Turret.json: barrel: no child object named \"nope\""}),
    [](const testing::TestParamInfo<BadField>& info) { return std::string(info.param.name); });

TEST_F(FieldsTest, ACopyPointsAtItsOwnPartsAndKeepsReferencesOutsideItsTemplate) {
    GameObject& scene = world.Create("scene");
    auto prefab = GameObject::CreateTemplate("turret");
    GameObject& barrel = prefab->CreateChild("barrel");
    GameObject& wheel = prefab->CreateChild("wheel");
    Turret& turret = prefab->AddComponent<Turret>();
    turret.barrel = &barrel;
    turret.counter = &barrel.AddComponent<Counter>();
    turret.aim = &barrel.transform();
    turret.target = &scene;
    // The same wheel is listed twice on purpose: a copy must keep both entries and their order,
    // not merge duplicates.
    turret.wheels = {&wheel, &wheel};

    // Listed references into the template are moved to the matching part of the copy, whether they
    // name an object, a component or a transform. The target lies outside the template, so its
    // pointer is kept.
    GameObject& copy = world.Instantiate(*prefab);
    const Turret& copied = *copy.GetComponent<Turret>();
    GameObject* copiedBarrel = copy.FindChild("barrel");
    EXPECT_EQ(copied.barrel, copiedBarrel);
    EXPECT_EQ(copied.counter, copiedBarrel->GetComponent<Counter>());
    EXPECT_EQ(copied.aim, &copiedBarrel->transform());
    EXPECT_EQ(copied.target, &scene);
    EXPECT_EQ(copied.wheels, (std::vector<GameObject*>{copy.FindChild("wheel"), copy.FindChild("wheel")}));
}

TEST_F(FieldsTest, ACopyWithAnUnlistedReferenceIntoItsTemplateNeverJoinsTheWorld) {
    auto prefab = GameObject::CreateTemplate("forgetful");
    prefab->AddComponent<Forgetful>().part = &prefab->CreateChild("part");
    // Taken before the attempt, so that a copy left behind half-way would show up as a higher
    // count.
    const size_t before = world.ObjectCount();
    try {
        world.Instantiate(*prefab);
        FAIL() << "expected a StaleReference";
    } catch (const StaleReference& error) {
        // Looks only for the component's type and its object's name, the two things needed to find
        // the missing Describe entry; the rest of the text is free to change.
        EXPECT_NE(std::string(error.what()).find("Forgetful on \"forgetful\""), std::string::npos) << error.what();
    }
    EXPECT_EQ(world.ObjectCount(), before);
}

TEST_F(FieldsTest, AnUnlistedReferenceOutsideTheTemplateIsNoFault) {
    GameObject& scene = world.Create("scene");
    auto prefab = GameObject::CreateTemplate("forgetful");
    prefab->AddComponent<Forgetful>().part = &scene;
    EXPECT_EQ(world.Instantiate(*prefab).GetComponent<Forgetful>()->part, &scene);
}

TEST_F(FieldsTest, AReferenceToAPartThatWasNotCopiedIsAFault) {
    GameObject& live = world.Create("live");
    Counter& doomed = live.AddComponent<Counter>();
    live.AddComponent<Turret>().counter = &doomed;
    world.Destroy(doomed);  // gone at the end of the frame, and never copied
    // The counter field is listed, but the doomed component has no counterpart in the copy. There
    // is nothing to repoint to, and keeping the old pointer would tie the copy to the original, so
    // it throws.
    EXPECT_THROW(world.Instantiate(live), StaleReference);
}

TEST_F(FieldsTest, RangesFindEveryNumberOutsideItsRange) {
    auto prefab = GameObject::CreateTemplate("turret");
    Turret& turret = prefab->AddComponent<Turret>();
    EXPECT_TRUE(FieldRanges::Problems(turret).empty());
    turret.reload = 20;
    turret.shots = 0;
    // Both faults are reported in the order Describe lists the fields, each with its current
    // value, instead of stopping at the first.
    EXPECT_EQ(FieldRanges::Problems(turret), (std::vector<std::string>{"reload 20: must be between 0.05 and 10",
                                                                        "shots 0: must be between 1 and 100"}));
}

TEST_F(FieldsTest, AListOfRecordsIsReadEachWithItsOwnFields) {
    auto prefab = GameObject::CreateTemplate("turret");
    GameObject& left = prefab->CreateChild("left");
    Turret& turret = prefab->AddComponent<Turret>();
    Read(turret, json::parse(R"({"shells": [{"name": "flare", "charge": 2.5, "slot": "left"}, {"name": "smoke"}]})"));
    ASSERT_EQ(turret.shells.size(), 2u) << "the content's list replaces the code's";
    EXPECT_EQ(turret.shells[0].name, "flare");
    EXPECT_FLOAT_EQ(turret.shells[0].charge, 2.5f);
    EXPECT_EQ(turret.shells[0].slot, &left);
    EXPECT_EQ(turret.shells[1].name, "smoke");
    EXPECT_FLOAT_EQ(turret.shells[1].charge, 1) << "an absent field keeps the record's default";
    // Reading again does not reset anything: with no shells key the two records from the first
    // document stay, not the spare one from the code.
    Read(turret, json::parse("{}"));
    EXPECT_EQ(turret.shells.size(), 2u) << "an absent list keeps what it had";
}

// An error inside a record gives the list, the zero-based index and then the field, as in
// shells[0].charge. An unknown key is refused too, and the message lists the names from Shell's
// Describe in order.
INSTANTIATE_TEST_SUITE_P(Records, FieldsContentErrorTest, testing::Values(
    BadField{"TooManyRecords", R"({"shells": [{}, {}, {}, {}]})", "Units/Turret.json: shells: at most 3 entries"},
    BadField{"RecordsNotAList", R"({"shells": {"name": "flare"}})", "Units/Turret.json: shells: expected an array, got object"},
    BadField{"RecordNotAnObject", R"({"shells": [{}, "flare"]})", "Units/Turret.json: shells[1]: expected an object, got string"},
    BadField{"RecordFieldOutOfRange", R"({"shells": [{"charge": 9}]})", "Units/Turret.json: shells[0].charge: must be between 0 and 5"},
    BadField{"RecordFieldUnknown", R"({"shells": [{"name": "flare", "charge": 1, "colour": "red"}]})",
             "Units/Turret.json: shells[0].colour: unknown field (expected one of: name, charge, slot)"},
    BadField{"RecordChildMissing", R"({"shells": [{"slot": "right"}]})", "Units/Turret.json: shells[0].slot: no child object named \"right\""}),
    [](const testing::TestParamInfo<BadField>& info) { return std::string(info.param.name); });

TEST_F(FieldsTest, ACopiedRecordPointsAtItsCopysPartsAndRangesLookIntoRecords) {
    auto prefab = GameObject::CreateTemplate("turret");
    GameObject& left = prefab->CreateChild("left");
    Turret& turret = prefab->AddComponent<Turret>();
    turret.shells = {{"flare", 2, &left}, {"dud", 7, nullptr}};
    // The first shell's 2 lies within 0 to 5 and only the 7 is reported. This message names the
    // bare field, without the list or index that content errors give.
    EXPECT_EQ(FieldRanges::Problems(turret), std::vector<std::string>{"charge 7: must be between 0 and 5"});
    turret.shells[1].charge = 0;
    GameObject& copy = world.Instantiate(*prefab);
    EXPECT_EQ(copy.GetComponent<Turret>()->shells[0].slot, copy.FindChild("left"));
}

}  // namespace
