// Animating and posing one 20-bone skeleton per frame, and loading its file.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonJson.h"

namespace {

using nlohmann::json;
using namespace engine;

// Times four jobs on one generated rig: posing it from two tracks, posing it through crossfades,
// walking its visible attachments and parsing its JSON. MakeRigText writes bones, slots, a skin
// and the Run and Attack animations as text, and LoadRig passes that through the JSON reader, so
// the other benchmarks pose what the reader produces. The posing loops go in a fixed order: Update
// advances the AnimationState, Apply writes it to the Skeleton, then every bone's world transform
// is read.
constexpr float FRAME = 1 / 60.0f;

struct RigBone {
    const char* name;
    // Null for the root alone; MakeRigText tests it to leave out the parent field and the slot.
    const char* parent;
    float x, y, rotation;
};

// A humanoid with a weapon: 20 bones, a slot on every bone but the root.
const std::vector<RigBone>& RigBones() {
    // Parents stand before their children, and the root must stay first because the animation loop
    // in MakeRigText skips index 0. The list is static, so the returned reference stays valid
    // between calls.
    static const std::vector<RigBone> bones{
        {"root", nullptr, 0, 0, 0},          {"hip", "root", 0, 0.9f, 90},      {"spine1", "hip", 0.15f, 0, 0},
        {"spine2", "spine1", 0.15f, 0, 0},   {"chest", "spine2", 0.15f, 0, 0},  {"neck", "chest", 0.2f, 0, 0},
        {"head", "neck", 0.1f, 0, 0},        {"leftarm1", "chest", 0.15f, 0.1f, 160},
        {"leftarm2", "leftarm1", 0.3f, 0, 10}, {"lefthand", "leftarm2", 0.28f, 0, 0},
        {"rightarm1", "chest", 0.15f, -0.1f, -160}, {"rightarm2", "rightarm1", 0.3f, 0, -10},
        {"righthand", "rightarm2", 0.28f, 0, 0}, {"weapon", "righthand", 0.05f, 0, 90},
        {"leftleg1", "hip", 0, 0.08f, 180},  {"leftleg2", "leftleg1", 0.42f, 0, 0}, {"leftfoot", "leftleg2", 0.42f, 0, 90},
        {"rightleg1", "hip", 0, -0.08f, 180}, {"rightleg2", "rightleg1", 0.42f, 0, 0},
        {"rightfoot", "rightleg2", 0.42f, 0, 90}};
    return bones;
}

json LimbShape(float length) {
    // In nlohmann's brace lists, pairs that start with a string become object fields, while the
    // points start with numbers and stay arrays.
    return json{{"shapes", json::array({
                               {{"type", "polygon"},
                                {"points", {{0, -0.04}, {length, -0.03}, {length, 0.03}, {0, 0.04}}},
                                {"fill", "#3a6ea5"}, {"stroke", "#1d3752"}, {"strokeWidth", 0.01}},
                               {{"type", "circle"}, {"radius", 0.04}, {"fill", "#d9c27a"}},
                           })}};
}

json RotateKeys(int bone, float duration, float swing) {
    json keys = json::array();
    for (int key = 0; key <= 4; ++key) {
        float time = duration * key / 4;
        // The bone index shifts the phase so that bones don't move in step. Keys 0 and 4 are a
        // full turn apart and so agree, which lets the animation loop without a jump: bone 1 with
        // swing 25 goes 21.0, 13.5, -21.0, -13.5, 21.0.
        keys.push_back({{"time", time}, {"angle", swing * std::sin(key * 1.5708f + bone)}});
    }
    return keys;
}

std::string MakeRigText() {
    json rig;
    for (const RigBone& bone : RigBones()) {
        json entry{{"name", bone.name}, {"x", bone.x}, {"y", bone.y}, {"rotation", bone.rotation}, {"length", 0.3}};
        // Guarded because a null C string can't be turned into a JSON string.
        if (bone.parent) entry["parent"] = bone.parent;
        rig["bones"].push_back(entry);
        if (!bone.parent) continue;
        rig["slots"].push_back({{"name", bone.name}, {"bone", bone.name}, {"attachment", bone.name}});
        // Keyed by slot, then by attachment; both carry the bone's name, matching the slot entry
        // above.
        rig["skins"]["default"][bone.name][bone.name] = LimbShape(0.3f);
    }
    // A second attachment for the weapon slot, which Attack shows from 0.4 s to 0.6 s.
    rig["skins"]["default"]["weapon"]["swoosh"] = LimbShape(0.6f);
    rig["events"] = {{"Step", json::object()}, {"Hit", json::object()}};
    // This reference survives the insertion of Attack because json keeps its objects in a
    // std::map; ordered_json, which stores them in a vector, could leave it dangling.
    json& run = rig["animations"]["Run"];
    json& attack = rig["animations"]["Attack"];
    for (size_t i = 1; i < RigBones().size(); ++i) {
        const char* name = RigBones()[i].name;
        run["bones"][name]["rotate"] = RotateKeys(static_cast<int>(i), 0.8f, 25);
        attack["bones"][name]["rotate"] = RotateKeys(static_cast<int>(i), 0.9f, 40);
    }
    // Starts and ends at y 0, so the bob closes with the 0.8 s rotation keys.
    run["bones"]["hip"]["translate"] = {{{"time", 0}, {"y", 0}}, {{"time", 0.4}, {"y", 0.05}}, {{"time", 0.8}, {"y", 0}}};
    run["events"] = {{{"time", 0.2}, {"name", "Step"}}, {{"time", 0.6}, {"name", "Step"}}};
    attack["slots"]["weapon"]["attachment"] = {{{"time", 0.4}, {"name", "swoosh"}}, {{"time", 0.6}, {"name", "weapon"}}};
    attack["events"] = {{{"time", 0.5}, {"name", "Hit"}}};
    return rig.dump();
}

std::shared_ptr<SkeletonData> LoadRig() {
    return SkeletonJson::ReadText(MakeRigText(), "bench-rig.json");
}

// A body animation on track 0 and an arms-only overlay on track 1, as a running unit that blocks.
void BM_SkeletonFrame(benchmark::State& bench) {
    auto data = LoadRig();
    Skeleton skeleton(data);
    AnimationState state(data);
    // The filter matches only leftarm1, leftarm2, rightarm1 and rightarm2; the hands and the
    // weapon don't have "arm" in their names.
    Animation arms = data->FindAnimation("Attack")->DeriveForBones(
        "AttackArms", *data, [](const BoneData& bone) { return bone.name.find("arm") != std::string::npos; });
    int events = 0;
    state.listeners.onEvent = [&events](TrackEntry&, const Event&) { ++events; };
    state.SetAnimation(0, "Run", true);
    state.SetAnimation(1, arms, true);
    for (auto _ : bench) {
        state.Update(FRAME);
        state.Apply(skeleton);
        for (const Bone& bone : skeleton.Bones()) benchmark::DoNotOptimize(bone.World());
    }
    bench.SetItemsProcessed(bench.iterations());
    // A plain total, so it grows with the number of iterations.
    bench.counters["events"] = events;
}
BENCHMARK(BM_SkeletonFrame);

// The same with the body switching animation every half second over a 0.2 s crossfade.
void BM_SkeletonFrameCrossfading(benchmark::State& bench) {
    auto data = LoadRig();
    Skeleton skeleton(data);
    AnimationState state(data);
    state.SetDefaultMix(0.2f);
    state.SetAnimation(0, "Run", true);
    int frame = 0;
    for (auto _ : bench) {
        // Frame 30 switches to Attack, frame 60 back to Run, and so on. A 0.2 s mix lasts 12
        // frames, so well under half of each 30-frame stretch is spent blending.
        if (++frame % 30 == 0) state.SetAnimation(0, frame % 60 ? "Attack" : "Run", true);
        state.Update(FRAME);
        state.Apply(skeleton);
        for (const Bone& bone : skeleton.Bones()) benchmark::DoNotOptimize(bone.World());
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_SkeletonFrameCrossfading);

// What the renderer walks each frame after posing.
void BM_SkeletonVisibleAttachments(benchmark::State& bench) {
    auto data = LoadRig();
    Skeleton skeleton(data);
    // Done once before timing; nothing in the loop updates or applies an animation, so each pass
    // walks the same pose.
    for (const Bone& bone : skeleton.Bones()) benchmark::DoNotOptimize(bone.World());
    for (auto _ : bench) {
        float sum = 0;
        // Summing a field gives the callback a result that must be kept, so the walk can't be
        // optimised away.
        skeleton.ForEachVisibleAttachment([&sum](const VisibleAttachment& visible) { sum += visible.transform.x; });
        benchmark::DoNotOptimize(sum);
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_SkeletonVisibleAttachments);

void BM_SkeletonLoadJson(benchmark::State& bench) {
    std::string text = MakeRigText();
    for (auto _ : bench) {
        // The text is built once, outside the loop, but data goes out of scope inside it, so
        // releasing the result is timed along with the parsing.
        auto data = SkeletonJson::ReadText(text, "bench-rig.json");
        benchmark::DoNotOptimize(data.get());
    }
    bench.SetItemsProcessed(bench.iterations());
    bench.SetBytesProcessed(bench.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SkeletonLoadJson);

}  // namespace
