// Offscreen rendering of a battle-sized crowd: 100 figures of 20 vector attachments each at
// 1280x720, drawn through the attachment cache the way skeletons will feed the renderer.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/render/SoftwareRenderer.h"
#include "platform/render/SortingLayers.h"

namespace {

using namespace engine;

// Times three stages of drawing a crowd: the whole frame with and without a colour grade, the
// building and sorting of the draw list alone, and a graded frame with nothing in it. MakeRig
// gives one list of parts per kind, Crowd holds those lists and a fixed place for every figure,
// and Fill poses them into a DrawList for a given frame number. Fill changes nothing in the crowd,
// so the frame number alone decides the poses and each run replays the same motion from frame 0.
constexpr int FIGURES = 100;
constexpr int PARTS = 20;
constexpr int KINDS = 5;
constexpr float BATTLEFIELD_TOP = -2.2807f, BATTLEFIELD_BOTTOM = -4.773f;

VectorPrimitive Circle(Vec2 center, float radius, Color fill) {
    VectorPrimitive p;
    p.kind = VectorPrimitive::Kind::CIRCLE;
    p.center = center;
    p.radius = radius;
    p.fill = fill;
    p.hasStroke = true;
    p.strokeWidth = 0.02f;
    return p;
}

VectorPrimitive Box(Vec2 size, Color fill) {
    VectorPrimitive p;
    p.kind = VectorPrimitive::Kind::RECT;
    p.size = size;
    // The radius follows the width alone: the torso, 0.34 wide, gets 0.102 whatever its height.
    p.radius = size.x * 0.3f;
    p.fill = fill;
    p.hasStroke = true;
    p.strokeWidth = 0.02f;
    return p;
}

VectorPrimitive Blade(float length, Color fill) {
    VectorPrimitive p;
    p.kind = VectorPrimitive::Kind::POLYGON;
    // The outline runs round from the grip at y 0. The shoulders sit at length and the tip at 1.1
    // times it, so the 0.7 blade in MakeRig reaches 0.77.
    p.points = {{-0.03f, 0}, {0.03f, 0}, {0.02f, length}, {0, length * 1.1f}, {-0.02f, length}};
    p.fill = fill;
    p.hasStroke = true;
    p.strokeWidth = 0.015f;
    return p;
}

struct Part {
    VectorShape shape;
    std::string key;
    Vec2 offset;
    float swing;
};

// One rig per kind: head, torso, limbs in two segments, hands, feet, weapon and headgear.
std::vector<Part> MakeRig(int kind) {
    // Kinds 0 to 4 take red from 0.2 up to 0.8 and blue from 0.8 down to 0.4. A kind 6 would push
    // red past 1.
    Color cloth{0.2f + 0.15f * kind, 0.35f, 0.8f - 0.1f * kind, 1};
    Color skin{0.9f, 0.75f, 0.6f, 1};
    std::vector<Part> parts;
    auto add = [&](VectorShape shape, Vec2 offset, float swing) {
        // parts.size() is read before the new part goes in, so numbering starts at 0 and no two
        // parts share a key. Figures of one kind do share them: 100 figures use only 5 x 20 = 100
        // keys.
        parts.push_back({std::move(shape), "kind" + std::to_string(kind) + "/part" + std::to_string(parts.size()), offset, swing});
    };
    add({{Box({0.34f, 0.5f}, cloth)}}, {0, 0.75f}, 2);
    add({{Circle({0, 0}, 0.14f, skin)}}, {0, 1.12f}, 4);
    add({{Box({0.3f, 0.08f}, cloth), Circle({0, 0.06f}, 0.1f, cloth)}}, {0, 1.22f}, 4);
    for (int side = 0; side < 2; ++side) {
        float s = side == 0 ? -1.0f : 1.0f;
        add({{Box({0.09f, 0.28f}, cloth)}}, {0.2f * s, 0.85f}, 25);
        add({{Box({0.08f, 0.26f}, skin)}}, {0.22f * s, 0.6f}, 30);
        add({{Circle({0, 0}, 0.05f, skin)}}, {0.23f * s, 0.45f}, 30);
        add({{Box({0.11f, 0.3f}, cloth)}}, {0.09f * s, 0.38f}, 20);
        add({{Box({0.1f, 0.28f}, cloth)}}, {0.09f * s, 0.14f}, 20);
        add({{Box({0.16f, 0.06f}, Color{0.3f, 0.2f, 0.1f, 1})}}, {0.11f * s, 0.02f}, 10);
        add({{Circle({0, 0}, 0.04f, cloth)}}, {0.12f * s, 1.0f}, 5);
    }
    add({{Blade(0.7f, Color{0.8f, 0.8f, 0.85f, 1})}}, {0.25f, 0.45f}, 45);
    add({{Circle({0, 0}, 0.16f, Color{0.5f, 0.35f, 0.2f, 1}), Circle({0, 0}, 0.06f, Color{0.8f, 0.7f, 0.2f, 1})}},
        {-0.28f, 0.7f}, 15);
    // This is the 20th part: 3 for body and head, 7 for each side, 3 carried or worn. The loop
    // below therefore adds nothing unless a part above is removed.
    add({{Box({0.36f, 0.1f}, Color{0.4f, 0.3f, 0.2f, 1})}}, {0, 0.5f}, 2);
    while (parts.size() < PARTS) add({{Circle({0, 0}, 0.03f, skin)}}, {0, 0.9f}, 3);
    return parts;
}

struct Figure {
    int kind;
    Vec2 position;
};

class Crowd {
public:
    Crowd() {
        for (int k = 0; k < KINDS; ++k) rigs.push_back(MakeRig(k));
        for (int i = 0; i < FIGURES; ++i) {
            // A fixed scatter over the visible battlefield, no random numbers needed.
            float x = -8.5f + 17.0f * ((i * 37) % FIGURES) / FIGURES;
            // 37 and 53 share no factor with 100, so each hundredth of either range is used once.
            // Figure 1 lands at x = -8.5 + 17 x 0.37 = -2.21 and y = -4.773 + 2.4923 x 0.53 =
            // -3.45.
            float y = BATTLEFIELD_BOTTOM + (BATTLEFIELD_TOP - BATTLEFIELD_BOTTOM) * ((i * 53) % FIGURES) / FIGURES;
            figures.push_back({i % KINDS, {x, y}});
        }
        units = layers.Find("Units").value();
    }

    void Fill(DrawList& list, int frame) const {
        // Clearing first lets one DrawList serve every frame; each call leaves 100 x 20 = 2,000
        // entries.
        list.Clear();
        for (size_t f = 0; f < figures.size(); ++f) {
            const Figure& figure = figures[f];
            // Sprite scale runs from 0.76 at the top of the band to 1.14 at the bottom.
            float t = (BATTLEFIELD_TOP - figure.position.y) / (BATTLEFIELD_TOP - BATTLEFIELD_BOTTOM);
            // Figure 1, at y -3.45, has t = 0.47 and so a scale of 0.94.
            float scale = 0.76f + (1.14f - 0.76f) * t;
            Affine root = Affine::TranslateRotateScale(figure.position, 0, {scale, scale});
            // Restarts for each figure, so the same part has the same order in all of them and the
            // figure's y tells them apart in the sort key.
            int order = 0;
            for (const Part& part : rigs[figure.kind]) {
                float phase = static_cast<float>(frame + f * 7) * 0.1f;
                // Each figure runs 0.7 radians ahead of the one before, and offset.x sets the
                // sides apart: upper arms at -0.2 and 0.2 differ by 1.2 radians. A full swing
                // takes about 63 frames.
                float angle = part.swing * std::sin(phase + part.offset.x * 3);
                Affine local = Affine::TranslateRotateScale(part.offset, angle, {1, 1});
                list.AddVectorShape(part.shape, part.key, root * local, Color{}, {units, order++, figure.position.y});
            }
        }
    }

private:
    SortingLayers layers;
    std::vector<std::vector<Part>> rigs;
    std::vector<Figure> figures;
    int units = 0;
};

Camera BattleCamera() {
    Camera camera(1280, 720);
    camera.SetOrthographicSize(5);
    camera.SetPosition({0, 0});
    return camera;
}

void BM_RenderBattleFrame(benchmark::State& state) {
    SoftwareRenderer renderer;
    renderer.SetClearColor({0.55f, 0.7f, 0.85f, 1});
    // Both rows draw the same crowd, so the gap between them is the cost of the grade.
    if (state.range(0)) renderer.SetColorGrade({1.1f, 1.05f, 1.0f, {1, 0.97f, 0.92f, 1}, 0.3f, 0.5f});
    Crowd crowd;
    Camera camera = BattleCamera();
    DrawList list;
    int frame = 0;
    for (auto _ : state) {
        // Filling the list is part of the measured time. No frame is drawn before the loop, so the
        // first pass also rasterises what the new renderer has not cached yet.
        crowd.Fill(list, frame++);
        renderer.Render(list, camera);
        benchmark::DoNotOptimize(renderer.Frame().Pixels());
    }
    state.counters["drawn"] = renderer.Stats().drawn;
    state.counters["rasters"] = renderer.Rasterizer().RasterCount();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderBattleFrame)->ArgName("graded")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BuildAndSortDrawList(benchmark::State& state) {
    Crowd crowd;
    DrawList list;
    int frame = 0;
    for (auto _ : state) {
        crowd.Fill(list, frame++);
        benchmark::DoNotOptimize(list.SortedIndices(DrawSpace::WORLD));
    }
}
BENCHMARK(BM_BuildAndSortDrawList)->Unit(benchmark::kMicrosecond);

void BM_ColorGradeOnly(benchmark::State& state) {
    SoftwareRenderer renderer;
    renderer.SetColorGrade({0.8f, 1.2f, 1.0f, {1, 0.95f, 0.9f, 1}, 0.4f, 0.5f});
    DrawList empty;
    Camera camera = BattleCamera();
    // With an empty list the crowd's cost drops out, leaving the frame's fixed work and the grade.
    for (auto _ : state) renderer.Render(empty, camera);
}
BENCHMARK(BM_ColorGradeOnly)->Unit(benchmark::kMillisecond);

}  // namespace
