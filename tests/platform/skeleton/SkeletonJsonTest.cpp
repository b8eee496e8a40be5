/*
 * Loads skeletons from JSON files and inline text, and checks both the data that comes out and the
 * errors that bad input raises. Good documents are inspected directly, and one is also played
 * through an AnimationState on a Skeleton. Bad documents come from two tables, one of fixture
 * files and one of inline bone keys. They must throw a ContentError whose file and field match
 * exactly and whose message contains the expected problem.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../../CaseNames.h"
#include "platform/ContentError.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonJson.h"

namespace engine {
namespace {

// The directory comes from a macro that has to be defined when this code is compiled. The name may
// contain a subfolder, as in "bad/" plus a file name.
std::string Fixture(const std::string& name) {
    return std::string(STATUEFALL_FIXTURES_DIR) + "/skeleton/" + name;
}

TEST(SkeletonJson, ReadsTheDocumentedExample) {
    auto data = SkeletonJson::ReadFile(Fixture("example.json"));

    // ASSERT rather than EXPECT, because the indexing below would run past the end if bones were
    // missing.
    ASSERT_EQ(data->Bones().size(), 4u);
    // FindBone returns an index into Bones(), and a bone stores its parent as such an index too,
    // which is why the two can be compared.
    const BoneData& arm = data->Bones()[data->FindBone("arm")];
    EXPECT_EQ(arm.parent, data->FindBone("torso"));
    EXPECT_FLOAT_EQ(arm.setup.position.x, 0.45f);
    EXPECT_FLOAT_EQ(arm.setup.rotation, -120);
    EXPECT_FLOAT_EQ(arm.setup.scale.x, 1.1f);
    EXPECT_FLOAT_EQ(arm.setup.scale.y, 1);
    EXPECT_FLOAT_EQ(arm.length, 0.35f);

    ASSERT_EQ(data->Slots().size(), 3u);
    EXPECT_EQ(data->Slots()[2].name, "glow");
    // -1 means that the slot shows nothing in the setup pose. The Swing animation is what later
    // puts the halo there.
    EXPECT_EQ(data->Slots()[2].setupAttachment, -1);

    // An attachment is found by slot index plus a key that is numbered per slot, so a key from one
    // slot must not be used with another.
    const Attachment* tunic = data->DefaultSkin().Find(0, data->FindAttachmentKey(0, "tunic"));
    ASSERT_NE(tunic, nullptr);
    EXPECT_FLOAT_EQ(tunic->Offset().rotation, -90);
    ASSERT_EQ(tunic->Shape().primitives.size(), 2u);
    const VectorPrimitive& body = tunic->Shape().primitives[0];
    EXPECT_EQ(body.kind, VectorPrimitive::Kind::RECT);
    EXPECT_FLOAT_EQ(body.radius, 0.05f);
    EXPECT_TRUE(body.hasStroke);
    EXPECT_FLOAT_EQ(body.strokeWidth, 0.03f);
    // Colour bytes are scaled to the range 0 to 1: 0x3a is 58, so red is 58 / 255, about 0.227.
    EXPECT_NEAR(body.fill.r, 0x3a / 255.0f, 1e-6f);
    const VectorPrimitive& belt = tunic->Shape().primitives[1];
    EXPECT_EQ(belt.kind, VectorPrimitive::Kind::POLYLINE);
    EXPECT_FALSE(belt.hasFill);
    const VectorPrimitive& halo = data->DefaultSkin().Find(2, 0)->Shape().primitives[0];
    EXPECT_EQ(halo.kind, VectorPrimitive::Kind::ELLIPSE);
    // 0x55 is 85, so the alpha is a third.
    EXPECT_NEAR(halo.fill.a, 0x55 / 255.0f, 1e-6f);
    EXPECT_NE(data->FindSkin("Ember"), nullptr);

    const Animation* idle = data->FindAnimation("Idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_FLOAT_EQ(idle->Duration(), 1.2f);  // the last key
    const Animation* swing = data->FindAnimation("Swing");
    ASSERT_NE(swing, nullptr);
    EXPECT_FLOAT_EQ(swing->Duration(), 0.8f);
    ASSERT_EQ(swing->Events().Events().size(), 2u);
    const Event& sound = swing->Events().Events()[0];
    EXPECT_EQ(sound.Name(), "Sound");
    EXPECT_EQ(sound.stringValue, "Lantern");  // the declared defaults
    EXPECT_FLOAT_EQ(sound.floatValue, 0.5f);
    const Event& step = swing->Events().Events()[1];
    EXPECT_EQ(step.intValue, 2);
    EXPECT_EQ(step.stringValue, "left");
}

TEST(SkeletonJson, LoadedSkeletonPlaysAndDresses) {
    auto data = SkeletonJson::ReadFile(Fixture("example.json"));
    Skeleton skeleton(data);
    AnimationState state(data);
    std::vector<std::string> events;
    // The listener is in place before playback starts, so that an event passed on the way to 0.4 s
    // is recorded.
    state.listeners.onEvent = [&](TrackEntry&, const Event& event) { events.push_back(event.Name()); };
    state.SetAnimation(0, "Swing", false);
    state.Update(0.4f);
    state.Apply(skeleton);

    const Bone& arm = *skeleton.FindBone("arm");
    // The setup angle is -120 and the key adds 70, so the arm stands at -50. The stepped key holds
    // that value at 0.4 s.
    EXPECT_NEAR(arm.Local().rotation, -120 + 70, 1e-4f);  // stepped at 0.3 s
    EXPECT_NEAR(skeleton.FindBone("root")->Local().position.x, 0.08f, 1e-5f);
    EXPECT_EQ(skeleton.FindSlot("glow")->GetAttachment()->Name(), "halo");
    // Swing has two events, but only the first has been passed at 0.4 s. Firing the second early
    // would add an entry here.
    EXPECT_EQ(events, std::vector<std::string>{"Sound"});

    const Attachment* plainTunic = skeleton.FindSlot("torso")->GetAttachment();
    EXPECT_TRUE(skeleton.SetSkin("Ember"));
    // Compared by pointer, since a skin swaps the attachment object behind a slot and the name
    // alone need not tell the two apart.
    EXPECT_NE(skeleton.FindSlot("torso")->GetAttachment(), plainTunic);
    EXPECT_EQ(skeleton.FindSlot("hand")->GetAttachment()->Name(), "lantern");
}

// The format document's example must stay a file the loader accepts.
TEST(SkeletonJson, TheFormatDocumentExampleLoads) {
    std::ifstream document(std::string(STATUEFALL_CONTENT_DIR) + "/formats/skeleton.md");
    // A document that cannot be opened ends the test here instead of surfacing later as a puzzling
    // JSON error.
    ASSERT_TRUE(document);
    std::string line, example;
    bool inside = false;
    // The order of the three checks keeps both fence lines out of the text: the closing fence
    // breaks before the append, and the opening one sets the flag only after it. Only the first
    // json block is read. Fences are compared as whole lines, so a trailing space would hide one.
    // If no block is found the text stays empty, which is not valid JSON.
    while (std::getline(document, line)) {
        if (inside && line == "```") break;
        if (inside) example += line + "\n";
        if (line == "```json") inside = true;
    }
    auto data = SkeletonJson::ReadText(example, "skeleton.md");
    EXPECT_NE(data->FindAnimation("Swing"), nullptr);
    EXPECT_NE(data->FindSkin("Ember"), nullptr);
}

TEST(SkeletonJson, TheBaseOfTheBrokenFixturesIsValid) {
    // If the base itself failed to load, a broken fixture could throw for a reason other than the
    // defect it is meant to show.
    EXPECT_NO_THROW(SkeletonJson::ReadFile(Fixture("base.json")));
}

// One broken fixture and the error it must cause. The file is relative to the bad folder, the
// field is the exact path inside the document, and the problem is just a part of the message. The
// field is empty when no single place is to blame, as with unparsable JSON or a file that cannot
// be opened.
struct BadFile {
    const char* file;
    const char* field;
    const char* problem;
};

class BrokenSkeletonFile : public testing::TestWithParam<BadFile> {};

TEST_P(BrokenSkeletonFile, NamesTheFileAndTheField) {
    const BadFile& bad = GetParam();
    std::string path = Fixture(std::string("bad/") + bad.file);
    try {
        SkeletonJson::ReadFile(path);
        // Reached only if loading threw nothing. An exception of another type is not caught below,
        // so the test framework reports it as a failure.
        FAIL() << "no error for " << bad.file;
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), path);
        EXPECT_EQ(error.field(), bad.field);
        // A substring search lets the message say more than the table does; on a mismatch the
        // whole message is printed.
        EXPECT_NE(std::string(error.what()).find(bad.problem), std::string::npos) << error.what();
    }
}

// A skeleton with one bone whose "Wave" animation has the given bone timelines.
std::string WithBoneTimelines(const std::string& timelines) {
    // The argument must be the complete JSON value for arm, including its own braces. The four
    // closing braces end the inner bones object, Wave, animations and the document.
    return R"({"bones": [{"name": "arm"}], "animations": {"Wave": {"bones": {"arm": )" + timelines + "}}}}";
}

TEST(SkeletonJson, BoneKeysWithACommentReadLikeTheOthers) {
    // A scale axis left out of a key counts as 1, so the keys read as (2, 1) and (1, 3). The
    // comment field is accepted although other unknown fields are refused, and without a duration
    // field the last key at 0.5 s sets the length.
    auto data = SkeletonJson::ReadText(
        WithBoneTimelines(R"({"scale": [{"time": 0.25, "x": 2}, {"time": 0.5, "y": 3, "curve": "stepped",
                                          "comment": "held"}]})"),
        "commented.json");
    const std::vector<BoneTimeline::Key>& keys = data->FindAnimation("Wave")->BoneTimelines().at(0).Keys();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].value, (Vec2{2, 1}));
    EXPECT_EQ(keys[1].value, (Vec2{1, 3}));
    EXPECT_EQ(keys[1].curve, Curve::STEPPED);
    EXPECT_FLOAT_EQ(data->FindAnimation("Wave")->Duration(), 0.5f);
}

// Like BadFile, but the first member is JSON text for WithBoneTimelines rather than a file name.
struct BadBoneKeys {
    const char* timelines;
    const char* field;
    const char* problem;
};

class BrokenBoneKeys : public testing::TestWithParam<BadBoneKeys> {};

TEST_P(BrokenBoneKeys, NameTheKeyAndTheField) {
    const BadBoneKeys& bad = GetParam();
    try {
        SkeletonJson::ReadText(WithBoneTimelines(bad.timelines), "keys.json");
        FAIL() << "no error for " << bad.timelines;
    } catch (const ContentError& error) {
        // For inline text, the error reports the name given as the second argument of ReadText.
        EXPECT_EQ(error.file(), "keys.json");
        EXPECT_EQ(error.field(), bad.field);
        EXPECT_NE(std::string(error.what()).find(bad.problem), std::string::npos) << error.what();
    }
}

// Problems in a key are reported with its index, and for wrong time order the later key is blamed.
// 1e300 is valid JSON but too large for a float. A time of 1e-9 passes the check on the key
// itself, yet becomes the animation's length, which is neither 0 nor at least 0.001; the error
// therefore names the duration, which the text never mentions. Case names combine field and
// problem because one field, such as rotate[0].angle, occurs with different problems.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenBoneKeys,
    testing::Values(
        BadBoneKeys{R"({"rotate": []})", "animations.Wave.bones.arm.rotate", "needs at least one key"},
        BadBoneKeys{R"({"rotate": {}})", "animations.Wave.bones.arm.rotate", "expected an array"},
        BadBoneKeys{R"({"rotate": [{"time": 0}, 5]})", "animations.Wave.bones.arm.rotate[1]", "expected an object"},
        BadBoneKeys{R"({"rotate": [{"angle": "90"}]})", "animations.Wave.bones.arm.rotate[0].angle",
                    "expected a number, got string"},
        BadBoneKeys{R"({"rotate": [{"angle": 1e300}]})", "animations.Wave.bones.arm.rotate[0].angle", "out of range"},
        BadBoneKeys{R"({"rotate": [{"x": 1}]})", "animations.Wave.bones.arm.rotate[0].x", "unknown field"},
        BadBoneKeys{R"({"translate": [{"angle": 1}]})", "animations.Wave.bones.arm.translate[0].angle",
                    "unknown field"},
        BadBoneKeys{R"({"scale": [{"time": -1}]})", "animations.Wave.bones.arm.scale[0].time", "must not be negative"},
        BadBoneKeys{R"({"scale": [{"time": 1e9}]})", "animations.Wave.bones.arm.scale[0].time",
                    "must be between 0 and 3600"},
        BadBoneKeys{R"({"scale": [{"time": 1e-9}]})", "animations.Wave.duration", "is 0 for a pose, else must be between 0.001"},
        BadBoneKeys{R"({"scale": [{"time": 1}, {"time": 0.5}]})", "animations.Wave.bones.arm.scale[1].time",
                    "time order"},
        BadBoneKeys{R"({"translate": [{"curve": "bezier"}]})", "animations.Wave.bones.arm.translate[0].curve",
                    "expected \"linear\" or \"stepped\", got \"bezier\""},
        BadBoneKeys{R"({"translate": [{"curve": 1}]})", "animations.Wave.bones.arm.translate[0].curve",
                    "expected a string"}),
    [](const auto& info) { return casenames::CaseName(info.param.field, info.param.problem); });

// The paths mix list indices with the names used as JSON keys, as in
// skins.default.hand.fist.shapes[0].type. Parents must come before their children, so a bone that
// names a later one fails as if the parent did not exist. The file name alone gives the case name,
// so a file can be listed only once.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, BrokenSkeletonFile,
    testing::Values(
        BadFile{"not_json.json", "", "invalid JSON"}, BadFile{"bones_not_array.json", "bones", "expected an array"},
        BadFile{"no_bones.json", "bones", "required field is missing"},
        BadFile{"parent_after_child.json", "bones[0].parent", "no earlier bone is named \"root\""},
        BadFile{"rotation_not_number.json", "bones[1].rotation", "expected a number, got string"},
        BadFile{"misspelt_field.json", "bones[1].rotaton", "unknown field"},
        BadFile{"slot_unknown_bone.json", "slots[0].bone", "unknown bone \"elbow\""},
        BadFile{"bad_colour.json", "slots[0].color", "expected a colour"},
        BadFile{"setup_attachment_missing.json", "slots[0].attachment", "no skin has an attachment \"glove\""},
        BadFile{"skin_unknown_slot.json", "skins.default.cape", "unknown slot \"cape\""},
        BadFile{"unknown_shape.json", "skins.default.hand.fist.shapes[0].type", "unknown shape type \"star\""},
        BadFile{"shape_draws_nothing.json", "skins.default.hand.fist.shapes[0]", "draws nothing"},
        BadFile{"stroke_without_width.json", "skins.default.hand.open.shapes[0].strokeWidth", "width above 0"},
        BadFile{"points_not_pairs.json", "skins.default.hand.flag.shapes[0].points[2]",
                R"(expected [x, y] or {"x": x, "y": y}, got array)"},
        BadFile{"event_int_not_integer.json", "events.Sound.int", "expected an integer"},
        BadFile{"animation_unknown_bone.json", "animations.Wave.bones.elbow", "unknown bone \"elbow\""},
        BadFile{"animation_unknown_slot.json", "animations.Wave.slots.cape", "unknown slot \"cape\""},
        BadFile{"keys_out_of_order.json", "animations.Wave.bones.arm.rotate[1].time", "time order"},
        BadFile{"attachment_key_unknown.json", "animations.Wave.slots.hand.attachment[1].name",
                "no skin has an attachment \"sword\" for slot \"hand\""},
        BadFile{"attachment_name_missing.json", "animations.Wave.slots.hand.attachment[1].name", "is required"},
        BadFile{"unknown_event.json", "animations.Wave.events[0].name", "unknown event \"Boom\""},
        BadFile{"duration_too_short.json", "animations.Wave.duration", "ends before the last key"},
        BadFile{"missing_file.json", "", "cannot open"}),
    [](const auto& info) { return casenames::CaseName(info.param.file); });

}  // namespace
}  // namespace engine
