// The unit skeletons in content/skeletons/units (made by tools/rig/make_skeletons.py) supply
// every name the battle code asks for: animations, the events they raise, bones, slots,
// attachments and skins. They also stand on the ground at their size, their loops end where
// they begin, and the ice giant's fists come down where its smoke wave starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonJson.h"

namespace {

using engine::SkeletonData;

// The path ends in a slash, so a row's file name and ".json" are simply appended to it. A file
// name may also climb out of the folder, as the statue's "../Statue" does.
const std::string UNITS = std::string(STATUEFALL_CONTENT_DIR) + "/skeletons/units/";

// An event together with the animation that must raise it. Only the two names are compared; when
// the event comes is left to the timing tests at the end.
struct EventAt {
    std::string animation, event;
};

struct SlotAttachment {
    std::string slot, attachment;
};

// One row of the table: what a skeleton file must hold to serve one unit type. Rows are filled by
// position, often through the helpers below, so a field added or moved here shifts the meaning of
// every braced row.
struct UnitArt {
    std::string type, file;
    std::vector<std::string> animations;
    std::vector<EventAt> events;  // every "Hit" and "Mine" the file raises, and other events asked for
    std::vector<std::string> bones, slots;
    std::vector<SlotAttachment> attachments;
    std::vector<std::string> skins;
    // The order matters: the size test poses the figure in the front entry and the run test reads
    // entry 1. A row with a stand alone, as the statue's, must be skipped by the run test.
    std::vector<std::string> loops;  // the stand first, then the run
    // The inclusive range for the figure's highest point in the first frame of its stand. The
    // soles are checked to be at 0, so that point is also the figure's height.
    float minHeight = 0, maxHeight = 0;
};

// `count` is how many names to make, not the last number: ("spear", 4) gives spear0 to spear3, and
// ("crown", 3, 1) gives crown1 to crown3.
std::vector<std::string> Numbered(const std::string& stem, int count, int first = 0) {
    std::vector<std::string> names;
    for (int i = first; i < first + count; ++i) names.push_back(stem + std::to_string(i));
    return names;
}

// Pairs every name with the same slot, keeping the order, so a row can give a whole set of
// pictures at once.
std::vector<SlotAttachment> In(const std::string& slot, const std::vector<std::string>& names) {
    std::vector<SlotAttachment> out;
    for (const std::string& name : names) out.push_back({slot, name});
    return out;
}

// At least one argument must be a real vector: T is deduced from it, and the other may then be a
// bare braced list. Duplicates are kept, and a missing name listed twice is reported twice.
template <typename T>
std::vector<T> Join(std::vector<T> a, const std::vector<T>& b) {
    // `a` is the function's own copy, so appending to it leaves the caller's list as it was.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What every fighting kind needs: head-shot deaths and the selection salute (defaults of
// every unit template), the cheer of kinds without their own, the star and the weapon trail.
UnitArt Soldier(UnitArt art) {
    // The shared names go behind the row's own. "Cheering" is required here of every kind, but it
    // is checked as a loop only where the row also lists it in `loops`, which the druid and the
    // miner do not.
    art.animations = Join(art.animations, {"Death-Headshot", "Death-Headshot-Forward", "Death-Headshot-Spear",
                                           "Death-Headshot-Quenrik-Spear", "Death-Headshot-Forward-Spear",
                                           "Control-Unit1", "Cheering"});
    art.slots = Join(art.slots, {"root", "Swoosh", "head", "helm", "weapon"});
    art.attachments = Join(art.attachments, {{"root", "Starwdropshadow"}, {"root", "StarEnemy"}});
    // With both skins listed, the size test measures each soldier twice, once per side.
    art.skins = Join(art.skins, {"friendly", "enemy"});
    return art;
}

UnitArt Sword(std::string type, std::string file, std::string p, std::vector<SlotAttachment> gear) {
    return Soldier({type, file,
                    {p + "-Stand1", p + "-Idle1", p + "-Run", p + "-Attack1", p + "-Attack2", p + "-JumpAttack",
                     p + "-Block", p + "-Block-Neutral", p + "-Death1", p + "-Death2", p + "-Fall"},
                    {{p + "-Attack1", "Hit"}, {p + "-Attack2", "Hit"}, {p + "-JumpAttack", "Hit"}},
                    {},
                    {},
                    gear,
                    {},
                    {p + "-Stand1", p + "-Run", p + "-Block", "Cheering"},
                    1.7f,
                    2.3f});
}

// The prefix is fixed, so the gold, elite and Dravos files must name their animations
// "Quenrik-..." too. The shields hang in the slot "Arrow1", which in the archer's row holds the
// arrow.
UnitArt Spear(std::string type, std::string file, std::vector<std::string> extraAnimations) {
    const std::string p = "Quenrik";
    return Soldier({type, file,
                    Join({p + "-Stand1", p + "-Run", p + "-Attack1", p + "-Attack2", p + "-Block-Attack2",
                          p + "-Block", p + "-Block2", p + "-Block-Neutral", p + "-Throw", p + "-Run-Block",
                          p + "-Stand-Block", p + "-Death1", p + "-Fall"},
                         extraAnimations),
                    {{p + "-Attack1", "Hit"}, {p + "-Attack2", "Hit"}, {p + "-Block-Attack2", "Hit"},
                     {p + "-Throw", "Hit"}},
                    {"minerarm4"},
                    {"Arrow1"},
                    Join(Join(In("weapon", Join(Numbered("spear", 4), {"sword"})), In("helm", Numbered("helm", 4))),
                         In("Arrow1", Numbered("shield", 4))),
                    {},
                    {p + "-Stand1", p + "-Run", p + "-Block", p + "-Block2", "Cheering"},
                    1.8f,
                    2.3f});
}

// The animation names carry two prefixes, "Ossilar-" and "Archer-", and both must be kept. The bow
// and the quiver each need two sets of four pictures: bow0 to bow3 and CastleArcher/bow0 to
// CastleArcher/bow3, and the same for the quivers.
UnitArt Archer(std::string type, std::string file) {
    return Soldier({type, file,
                    {"Ossilar-Stand1", "Ossilar-Hold", "Archer-Run", "Archer-Walk", "Archer-Hold", "Archer-Attack1",
                     "Ossilar-Death1", "Ossilar-Fall"},
                    {{"Archer-Attack1", "Hit"}},
                    {"bone3", "minerarm4"},
                    {"Quiver1", "Arrow1"},
                    Join(Join(In("weapon", Join(Numbered("bow", 4), Numbered("CastleArcher/bow", 4))),
                              In("Quiver1", Join(Numbered("quiver", 4), Numbered("CastleArcher/quiver", 4)))),
                         {{"head", "CastleArcher/head"}, {"Arrow1", "arrow"}}),
                    {},
                    {"Ossilar-Stand1", "Archer-Run", "Archer-Walk", "Archer-Hold", "Cheering"},
                    1.7f,
                    2.2f});
}

UnitArt Giant(std::string type, std::string file, std::vector<std::string> extra, std::vector<EventAt> events,
              float minHeight, float maxHeight) {
    return Soldier({type, file,
                    Join({"Giant-Stand", "Giant-Idle1", "Giant-Run", "Giant-Attack", "Giant-Attack2", "Giant-Stomp",
                          "Giant-Stunned", "Giant-Death1"},
                         extra),
                    Join({{"Giant-Attack", "Hit"}, {"Giant-Attack2", "Hit"}, {"Giant-Stomp", "Hit"},
                          {"Giant-Run", "Sound"}},
                         events),
                    {},
                    {},
                    {},
                    {},
                    {"Giant-Stand", "Giant-Run", "Giant-Stunned", "Cheering"},
                    minHeight,
                    maxHeight});
}

// A new file in the units folder needs a row here, or the folder test at the end fails. The
// statue's row does not go through Soldier, so it is not asked for head-shot deaths, a weapon or a
// cheer, and has to name its skins itself.
std::vector<UnitArt> Table() {
    return {
        Soldier({"MINION", "Minion",
                 {"Minion-Stand1", "Minion-Run", "Minion-Attack1", "Minion-Attack2", "Minion-Death1", "Minion-Fall"},
                 {{"Minion-Attack1", "Hit"}, {"Minion-Attack2", "Hit"}},
                 {}, {}, {}, {},
                 {"Minion-Stand1", "Minion-Run", "Cheering"},
                 1.2f, 1.7f}),
        Sword("BERSERKER", "Vorlash", "Vorlash",
              Join(In("helm", Numbered("helm", 4)), In("weapon", Numbered("sword", 5)))),
        Archer("ARCHER", "Ossilar"),
        Spear("VALKYRIE", "Quenrik", {"Quenrik-Lifted"}),
        Soldier({"DRUID", "Zendrith",
                 {"Zendrith-Stand", "Zendrith-Stand1", "Zendrith-Run", "Zendrith-Attack1", "Zendrith-Firewave",
                  "Zendrith-Summon", "Zendrith-Death1", "Zendrith-Fall", "Druid-Control-Unit1"},
                 {{"Zendrith-Attack1", "Hit"}, {"Zendrith-Firewave", "Hit"}, {"Zendrith-Summon", "Hit"}},
                 {}, {},
                 Join(In("helm", Numbered("hat", 4)), In("weapon", Numbered("staff", 4))),
                 {},
                 {"Zendrith-Stand1", "Zendrith-Run", "Zendrith-Stand", "Druid-Control-Unit1"},
                 1.9f, 2.5f}),
        Giant("GIANT", "Giant", {"Giant-Control-Unit1"}, {}, 3.3f, 4.1f),
        Soldier({"MINER", "Miner",
                 {"Miner-Stand1", "Miner-Run", "Miner-Mine1", "Miner-Attack1", "Miner-Death1", "Miner-Fall",
                  "Peasant-Control-Unit1"},
                 {{"Miner-Mine1", "Mine"}, {"Miner-Attack1", "Hit"}},
                 {}, {"bag"},
                 Join(In("weapon", Numbered("pickaxe", 4)), In("bag", Numbered("bag", 4))),
                 {},
                 {"Miner-Stand1", "Miner-Run", "Peasant-Control-Unit1"},
                 1.7f, 2.2f}),
        {"STATUE", "../Statue",
         {"Statue-Stand", "Statue-Hit", "Statue-Break"},
         {{"Statue-Break", "ExplosionParticleEffect"}, {"Statue-Break", "SwitchGiantWithSkeletonUnit"}},
         {}, {"root", "crown", "sash", "turret"},
         Join(In("crown", Numbered("crown", 3, 1)), {{"sash", "sash"}, {"turret", "turret"}}),
         {"friendly", "enemy"},
         {"Statue-Stand"},
         4.0f, 4.6f},
        Sword("VORLASH_GENERAL", "VorlashGeneral", "Vorlash", {{"helm", "helm"}, {"weapon", "sword"}}),
        Giant("GIANT_BOSS", "GiantBoss", {"Giant-Grabbng-Quenrik"}, {{"Giant-Death1", "EndSequenceBegin"},
              {"Giant-Grabbng-Quenrik", "Sound"}}, 4.0f, 5.0f),
        Giant("GIANT_LEADER", "GiantLeader", {}, {}, 3.6f, 4.5f),
        Spear("QUENRIK_GOLD", "QuenrikGold", {}),
        Spear("QUENRIK_ELITE", "QuenrikElite", {}),
        Archer("ARCHER_ELITE", "OssilarElite"),
        Soldier({"ILVANE", "Ilvane",
                 {"Ilvane-Stand1", "Ilvane-Run", "Ilvane-Heal", "Ilvane-Death1", "Ilvane-Fall"},
                 {{"Ilvane-Heal", "Hit"}},
                 {}, {"glow"},
                 {{"weapon", "staff"}, {"helm", "circlet"}, {"glow", "halo"}},
                 {},
                 {"Ilvane-Stand1", "Ilvane-Run", "Cheering"},
                 1.7f, 2.3f}),
        Spear("QUENRIK_DRAVOS", "QuenrikDravos", {}),
        Sword("THOR", "Thor", "Thor", {{"helm", "helm"}, {"weapon", "hammer"}}),
        Soldier({"JOTUN", "Jotun",
                 {"Jotun-Stand", "Jotun-Run", "Jotun-Attack", "Jotun-Attack2", "Jotun-Death1"},
                 {{"Jotun-Attack", "Hit"}, {"Jotun-Attack2", "Hit"}, {"Jotun-Run", "Sound"}},
                 {"minerarm2", "minerarm4"}, {}, {}, {},
                 {"Jotun-Stand", "Jotun-Run", "Cheering"},
                 3.4f, 4.3f}),
    };
}

// GoogleTest finds this by its name and parameter type and prints a failing row with it, instead
// of the raw bytes of the struct.
void PrintTo(const UnitArt& art, std::ostream* out) { *out << art.type << " (" << art.file << ".json)"; }

// Reads the file anew on each call, so no test sees data another has used. For the statue the path
// becomes skeletons/units/../Statue.json, which is skeletons/Statue.json.
std::shared_ptr<SkeletonData> Load(const UnitArt& art) {
    return engine::SkeletonJson::ReadFile(UNITS + art.file + ".json");
}

// One key with exactly this name is enough; its time and the number of such keys do not matter.
bool Raises(const engine::Animation& animation, const std::string& event) {
    const auto& keys = animation.Events().Events();
    return std::any_of(keys.begin(), keys.end(), [&](const engine::Event& key) { return key.Name() == event; });
}

// Everything the row asks for that the skeleton lacks, and every "Hit" or "Mine" the row does
// not expect (a stray blow in a run would strike while running).
std::vector<std::string> Problems(const SkeletonData& data, const UnitArt& art) {
    // The problems come in a fixed order: animations, events, stray blows, bones, slots,
    // attachments, skins. A test below compares the whole list, so moving a block changes its
    // result.
    std::vector<std::string> problems;
    for (const std::string& name : art.animations)
        if (!data.FindAnimation(name)) problems.push_back("animation " + name);
    // A missing animation cannot raise anything, so its events are reported as well: one lost
    // attack can give both an "animation" and an "event" line.
    for (const EventAt& at : art.events) {
        const engine::Animation* animation = data.FindAnimation(at.animation);
        if (!animation || !Raises(*animation, at.event)) problems.push_back("event " + at.event + " in " + at.animation);
    }
    // This walks the animations of the file, not those of the row, so a blow in an animation the
    // row never mentions is found too.
    for (const engine::Animation& animation : data.Animations()) {
        for (const char* blow : {"Hit", "Mine"}) {
            // The animation and the event must match as a pair. The miner's "Mine" is expected in
            // "Miner-Mine1", but the same event in "Miner-Run" is reported as "stray Mine in
            // Miner-Run".
            bool expected = std::any_of(art.events.begin(), art.events.end(), [&](const EventAt& at) {
                return at.animation == animation.Name() && at.event == blow;
            });
            if (Raises(animation, blow) && !expected) problems.push_back("stray " + std::string(blow) + " in " +
                                                                         animation.Name());
        }
    }
    for (const std::string& name : art.bones)
        if (data.FindBone(name) < 0) problems.push_back("bone " + name);
    for (const std::string& name : art.slots)
        if (data.FindSlot(name) < 0) problems.push_back("slot " + name);
    for (const SlotAttachment& want : art.attachments) {
        // The slot is looked up first because its index is needed to find the attachment. A
        // missing slot therefore makes each attachment wanted in it a problem: without "Quiver1"
        // an archer gets one slot line and eight attachment lines.
        int slot = data.FindSlot(want.slot);
        if (slot < 0 || data.FindAttachmentKey(slot, want.attachment) < 0)
            problems.push_back("attachment " + want.slot + "/" + want.attachment);
    }
    for (const std::string& name : art.skins)
        if (!data.FindSkin(name)) problems.push_back("skin " + name);
    return problems;
}

// Each name starts its own indented line, so the list can follow straight after "lacks:"; no names
// give an empty string.
std::string Listed(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += "\n  " + name;
    return out;
}

// The outline points of a drawing: polygon and polyline points, rectangle corners, and points
// around circles and ellipses.
std::vector<engine::Vec2> Outline(const engine::VectorPrimitive& shape) {
    using Kind = engine::VectorPrimitive::Kind;
    // The points themselves are enough, since a straight edge has its highest and lowest places at
    // its ends.
    if (shape.kind == Kind::POLYGON || shape.kind == Kind::POLYLINE) return shape.points;
    std::vector<engine::Vec2> points;
    // A rectangle's size is its full width and height, so the corners lie half of it from the
    // center: a size of 2 by 4 gives corners 1 to the side and 2 up or down.
    if (shape.kind == Kind::RECT) {
        for (float sx : {-0.5f, 0.5f})
            for (float sy : {-0.5f, 0.5f}) points.push_back(shape.center + engine::Vec2{sx * shape.size.x, sy * shape.size.y});
        return points;
    }
    // Whatever is not a circle by now is taken as an ellipse, whose size holds the two radii and,
    // unlike the rectangle's, is not halved.
    engine::Vec2 radii = shape.kind == Kind::CIRCLE ? engine::Vec2{shape.radius, shape.radius} : shape.size;
    // The 32 points lie 11.25 degrees apart, and points 8 and 24 fall on the top and bottom of an
    // upright shape. On a turned circle the nearest point is at most 5.625 degrees off, which
    // loses under half a percent of the radius, far less than the ground test's 0.04 for figures
    // of this size.
    for (int i = 0; i < 32; ++i) {
        float a = i * 2 * engine::mathf::PI / 32;
        points.push_back(shape.center + engine::Vec2{radii.x * std::cos(a), radii.y * std::sin(a)});
    }
    return points;
}

// It starts inside out, so the first point sets both ends. If nothing is visible it stays that
// way, and the size test fails rather than passing an empty figure.
struct Extent {
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
};

// The figure's vertical extent in a pose, over every visible drawing but the ground shadow.
Extent FigureExtent(const engine::Skeleton& skeleton) {
    Extent extent;
    skeleton.ForEachVisibleAttachment([&](const engine::VisibleAttachment& visible) {
        // A shadow reaching below the soles would otherwise count as the figure's lowest point and
        // hide where the feet really are.
        if (visible.slot->Data().name == "shadow") return;
        for (const engine::VectorPrimitive& shape : visible.attachment->Shape().primitives) {
            for (engine::Vec2 point : Outline(shape)) {
                // Points are compared only after the transform, because a turned bone can make
                // another corner of its drawing the highest.
                float y = visible.transform.Apply(point).y;
                extent.bottom = std::min(extent.bottom, y);
                extent.top = std::max(extent.top, y);
            }
        }
    });
    return extent;
}

// Gives two points per bone in the skeleton's bone order, so two calls can be compared index by
// index. In a failure message "point 7" is thus the second point of bone 3, counted from 0: the
// bone sits in place but is turned or stretched.
std::vector<engine::Vec2> BonePositions(engine::Skeleton& skeleton, const engine::Animation& animation, float time) {
    // The caller uses one skeleton for several animations. Without this reset, a bone the
    // animation does not move could keep its place from the one sampled before.
    skeleton.SetToSetupPose();
    animation.Sample(skeleton, time);
    std::vector<engine::Vec2> positions;
    for (const engine::Bone& bone : skeleton.Bones()) {
        positions.push_back(bone.WorldPosition());
        positions.push_back(bone.LocalToWorld({1, 0}));  // catches a turn the position alone hides
    }
    return positions;
}

class SkeletonArtTest : public ::testing::TestWithParam<UnitArt> {};

TEST_P(SkeletonArtTest, HasEveryNameTheCodeAsksFor) {
    const UnitArt& art = GetParam();
    auto data = Load(art);
    // All gaps are collected before the check, so one run lists everything a file lacks and not
    // just the first name.
    std::vector<std::string> problems = Problems(*data, art);
    EXPECT_TRUE(problems.empty()) << art.type << " (" << art.file << ".json) lacks:" << Listed(problems);
}

// Derives from the run an animation that keeps only the bones with "arm" in their name, such as
// "minerarm4", and demands that something is left. The match is case-sensitive, so arm bones named
// otherwise would leave it empty.
TEST_P(SkeletonArtTest, RunKeepsArmsForBlockingOnTheMove) {
    const UnitArt& art = GetParam();
    // The skip must come before the run is looked up: the statue lists a single loop, and at(1)
    // would throw.
    if (art.type == "STATUE") GTEST_SKIP() << "a statue does not run";
    auto data = Load(art);
    const engine::Animation* run = data->FindAnimation(art.loops.at(1));
    ASSERT_NE(run, nullptr);
    engine::Animation arms = run->DeriveForBones(
        "RunWithOnlyArms", *data, [](const engine::BoneData& bone) { return bone.name.find("arm") != std::string::npos; });
    EXPECT_FALSE(arms.BoneTimelines().empty()) << art.loops[1] << " moves no arm bone";
}

TEST_P(SkeletonArtTest, StandsOnTheGroundAtItsSize) {
    const UnitArt& art = GetParam();
    auto data = Load(art);
    // A skin can change which drawings are shown and so the height, hence each skin is measured on
    // a fresh skeleton.
    for (const std::string& skin : art.skins) {
        engine::Skeleton skeleton(data);
        ASSERT_TRUE(skeleton.SetSkin(skin));
        skeleton.SetToSetupPose();
        // Sampling comes last, since going to the setup pose afterwards would undo the stand.
        data->FindAnimation(art.loops.front())->Sample(skeleton, 0);
        Extent extent = FigureExtent(skeleton);
        // The tolerance works both ways: a figure floating 0.05 above the ground fails just like
        // one sunk 0.05 into it.
        EXPECT_NEAR(extent.bottom, 0, 0.04) << art.file << " in " << skin << " stands off the ground";
        EXPECT_GE(extent.top, art.minHeight) << art.file << " in " << skin;
        EXPECT_LE(extent.top, art.maxHeight) << art.file << " in " << skin;
    }
}

// Compares the bones at time 0 with those at the animation's full length; a difference would show
// as a jump each time the loop starts over. No skin is set because only bones are compared.
TEST_P(SkeletonArtTest, LoopsEndWhereTheyBegin) {
    const UnitArt& art = GetParam();
    auto data = Load(art);
    engine::Skeleton skeleton(data);
    for (const std::string& name : art.loops) {
        const engine::Animation* loop = data->FindAnimation(name);
        ASSERT_NE(loop, nullptr) << name;
        std::vector<engine::Vec2> start = BonePositions(skeleton, *loop, 0);
        std::vector<engine::Vec2> end = BonePositions(skeleton, *loop, loop->Duration());
        for (size_t i = 0; i < start.size(); ++i) {
            EXPECT_NEAR(start[i].x, end[i].x, 1e-3) << name << " point " << i;
            EXPECT_NEAR(start[i].y, end[i].y, 1e-3) << name << " point " << i;
        }
    }
}

// The row's type becomes the end of the test's name. GoogleTest requires these names to be unique
// and made of letters, digits and underscores, so two rows cannot share a type.
INSTANTIATE_TEST_SUITE_P(UnitTypes, SkeletonArtTest, ::testing::ValuesIn(Table()),
                         [](const ::testing::TestParamInfo<UnitArt>& info) { return info.param.type; });

// Checks both ways: every entry of the folder must have a row, and every row's file must be in the
// folder. Several types may share one file, as the set keeps its name once.
TEST(SkeletonArtFiles, EveryFileLoadsAndServesAUnitType) {
    std::set<std::string> served;
    // The statue is battlefield art, one folder up.
    for (const UnitArt& art : Table())
        if (!art.file.starts_with("../")) served.insert(art.file + ".json");
    std::set<std::string> present;
    // Every entry counts, whatever its ending, so a note or a subfolder left here fails for having
    // no row.
    for (const auto& entry : std::filesystem::directory_iterator(UNITS)) {
        const std::string name = entry.path().filename().string();
        present.insert(name);
        // An unreadable file is reported by name and the loop goes on to the remaining ones.
        EXPECT_NO_THROW(engine::SkeletonJson::ReadFile(entry.path().string())) << name;
        EXPECT_TRUE(served.count(name)) << name << " serves no unit type";
    }
    for (const std::string& name : served) EXPECT_TRUE(present.count(name)) << name << " is missing";
}

// The row mixes names the example has with names it lacks. Only the lacking ones may appear:
// "Idle", the "Sound" in "Swing" and "hand/lantern" are there and so stay out of the list, while
// "Attack", the "Hit" in "Swing" and "hand/torch" are named.
TEST(SkeletonArtFiles, ProblemsNameWhatIsMissing) {
    auto data = engine::SkeletonJson::ReadFile(std::string(STATUEFALL_FIXTURES_DIR) + "/skeleton/example.json");
    UnitArt wanted{"EXAMPLE", "example",
                   {"Idle", "Attack"},
                   {{"Swing", "Sound"}, {"Swing", "Hit"}},
                   {"arm", "bone3"},
                   {"hand", "helm"},
                   {{"hand", "lantern"}, {"glow", "halo"}, {"hand", "torch"}},
                   {"Ember", "enemy"},
                   {},
                   0,
                   0};
    EXPECT_EQ(Problems(*data, wanted), (std::vector<std::string>{"animation Attack", "event Hit in Swing",
                                                                  "bone bone3", "slot helm", "attachment hand/torch",
                                                                  "skin enemy"}));
}

TEST(SkeletonArtFiles, StrayBlowsAreProblems) {
    auto data = engine::SkeletonJson::ReadFile(std::string(STATUEFALL_FIXTURES_DIR) + "/skeleton/example.json");
    // This row asks for nothing, so only the search for stray blows can find a problem.
    UnitArt wanted{"EXAMPLE", "example", {}, {}, {}, {}, {}, {}, {}, 0, 0};
    // A tiny skeleton whose run raises "Hit" halfway through. As the row expects no blow, exactly
    // one problem must come out.
    auto text = R"({"bones": [{"name": "root"}], "events": {"Hit": {}},
                   "animations": {"Run": {"duration": 1, "events": [{"time": 0.5, "name": "Hit"}]}}})";
    EXPECT_EQ(Problems(*engine::SkeletonJson::ReadText(text, "stray.json"), wanted),
              (std::vector<std::string>{"stray Hit in Run"}));
    // The same empty row gives no problem on the example, which has no "Hit" or "Mine"; its other
    // events, such as the "Sound" in "Swing", are not taken for blows.
    EXPECT_TRUE(Problems(*data, wanted).empty());
}

// The smoke wave starts 1.2 (first attack) and 0.7 (second) below the near forearm's root at
// the blow, so there the arm must be about that high for the wave to roll along the ground.
TEST(SkeletonArtFiles, IceGiantFistsComeDownWhereTheSmokeWaveStarts) {
    auto data = engine::SkeletonJson::ReadFile(UNITS + "Jotun.json");
    engine::Skeleton skeleton(data);
    for (auto [name, offset] : {std::pair{"Jotun-Attack", 1.2f}, std::pair{"Jotun-Attack2", 0.7f}}) {
        const engine::Animation* attack = data->FindAnimation(name);
        ASSERT_NE(attack, nullptr);
        ASSERT_FALSE(attack->Events().Empty());
        // The first event is taken as the blow, so an event put ahead of the "Hit" would make the
        // test look at the wrong moment.
        float hit = attack->Events().Events().front().time;
        skeleton.SetToSetupPose();
        attack->Sample(skeleton, hit);
        // With a tolerance of 0.25, the bone must be between 0.95 and 1.45 high in the first
        // attack and between 0.45 and 0.95 in the second.
        EXPECT_NEAR(skeleton.FindBone("minerarm4")->WorldPosition().y, offset, 0.25f) << name;
    }
}

// The archer's draw is posed by sampling its attack from 0 to 0.46 s; a release jumps to
// 0.575 s and the arrow leaves on the next "Hit"; a dropped draw plays from 0.98 s, its end.
TEST(SkeletonArtFiles, ArcherAttackFitsTheDrawTimes) {
    for (const char* file : {"Ossilar", "OssilarElite"}) {
        auto data = engine::SkeletonJson::ReadFile(UNITS + file + ".json");
        const engine::Animation* attack = data->FindAnimation("Archer-Attack1");
        ASSERT_NE(attack, nullptr);
        // With exactly one event, the front one must be the "Hit" that the archer's row demands of
        // this animation.
        ASSERT_EQ(attack->Events().Events().size(), 1u);
        float hit = attack->Events().Events().front().time;
        // The blow must lie strictly between the two times. At 0.575 or earlier a release could
        // jump past it and no arrow would leave; at 0.98 or later a dropped draw would still play
        // it.
        EXPECT_GT(hit, 0.575f) << file;
        EXPECT_LT(hit, 0.98f) << file;
        // The animation must reach 0.98 for a dropped draw to have a place to start from, and end
        // before 1.1, so that what it then plays lasts less than 0.12 s.
        EXPECT_GE(attack->Duration(), 0.98f) << file;
        EXPECT_LT(attack->Duration(), 1.1f) << file;
    }
}

}  // namespace
