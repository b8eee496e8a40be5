// A renderer that keeps the scenery of a standing camera paints every frame exactly as a fresh
// renderer paints it, whatever changed since the frame before.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string_view>

#include "../../CaseNames.h"
#include "RenderTestSupport.h"
#include "platform/render/SortingLayers.h"

namespace engine {
namespace {

using namespace rendertest;

constexpr int WIDTH = 120, HEIGHT = 80;

// A sky picture, two vector hills and a walker in front; each frame's change is applied to it.
struct Scene {
    Texture sky{4, 4};
    VectorShape hill{{Circle({0, 0}, 12, GREEN)}};
    VectorShape walker{{Square({0, 0}, 4, RED), Circle({0, 3}, 1.5f, WHITE)}};
    Camera camera = PixelCamera(WIDTH, HEIGHT, 2);
    Color clear = BLACK;
    Color hillTint{1, 1, 1, 1};
    float walkerX = -10;
    bool secondHill = true;
    bool sign = false;
    SortingLayers layers;

    Scene() {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) sky.Row(y)[x] = Texture::Pack({0.2f * x, 0.3f, 0.2f * y + 0.2f, 1});
    }

    void Fill(DrawList& list) const {
        list.Clear();
        const int layer = layers.Default();
        QuadCommand backdrop;
        backdrop.texture = &sky;
        backdrop.local = {-30, -20, 60, 40};
        list.AddQuad(backdrop, {layer, 0, 0});
        list.AddVectorShape(hill, "hill", Affine::Translation({-12, -14}), hillTint, {layer, 1, 0});
        if (secondHill) list.AddVectorShape(hill, "hill", Affine::Translation({14, -16}), Color{}, {layer, 1, 0});
        // A live shape ends the scenery that can be kept; what follows it is painted every frame.
        if (sign) list.AddFilledRect({20, 0, 4, 6}, BLUE, {layer, 1, 0});
        list.AddVectorShape(walker, "walker", Affine::Translation({walkerX, -8}), Color{}, {layer, 2, 0});
    }
};

struct Change {
    const char* name;
    std::function<void(Scene&)> apply;
    // Whether the kept picture can serve this frame.
    bool reuses;
};

const Change CHANGES[] = {
    {"FirstFrame", [](Scene&) {}, false},
    {"StandingCameraKeepsTheScenery", [](Scene&) {}, false},
    {"StillStanding", [](Scene&) {}, true},
    // The picture kept of a wholly still frame holds the walker too.
    {"TheWalkerMoves", [](Scene& s) { s.walkerX += 3; }, false},
    {"TheWalkerMovesOn", [](Scene& s) { s.walkerX += 3; }, true},
    {"TheCameraMoves", [](Scene& s) { s.camera.SetPosition({1.5f, 0}); }, false},
    {"StandsAgain", [](Scene&) {}, false},
    {"StandsOnceMore", [](Scene&) {}, true},
    {"AHillChangesItsTint", [](Scene& s) { s.hillTint = {1, 0.5f, 0.5f, 1}; }, false},
    // What was kept after the tint changed, the sky alone, still holds.
    {"AHillGoes", [](Scene& s) { s.secondHill = false; }, true},
    {"QuietAfterTheHillWent", [](Scene&) {}, true},
    {"QuietStill", [](Scene&) {}, true},
    {"TheClearColourChanges", [](Scene& s) { s.clear = BLUE; }, false},
    {"QuietInBlue", [](Scene&) {}, false},
    {"AHillComesBack", [](Scene& s) { s.secondHill = true; }, false},
    {"QuietWithBothHills", [](Scene&) {}, true},
    {"ALiveShapeAmongTheScenery", [](Scene& s) { s.sign = true; }, true},
    {"ItStays", [](Scene&) {}, true},
};

class ScenerySnapshotTest : public ::testing::TestWithParam<Change> {};

bool SamePixels(const Texture& a, const Texture& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::memcmp(a.Pixels(), b.Pixels(), static_cast<size_t>(a.Width()) * a.Height() * 4) == 0;
}

// Three painting threads, whatever the machine, so the kept picture comes back in bands.
RenderSettings BandedScreen() {
    RenderSettings settings = SmallScreen(WIDTH, HEIGHT);
    settings.paintThreads = 3;
    return settings;
}

// Every change runs after all the ones before it, on one long-lived renderer.
TEST_P(ScenerySnapshotTest, EachFramePaintsAsAFreshRendererDoes) {
    Scene scene;
    SoftwareRenderer kept(BandedScreen());
    DrawList list;
    for (const Change& change : CHANGES) {
        change.apply(scene);
        scene.Fill(list);
        kept.SetClearColor(scene.clear);
        kept.Render(list, scene.camera);
        if (std::string_view(change.name) != GetParam().name) continue;
        SoftwareRenderer fresh(SmallScreen(WIDTH, HEIGHT));
        fresh.SetClearColor(scene.clear);
        fresh.Render(list, scene.camera);
        EXPECT_TRUE(SamePixels(kept.Frame(), fresh.Frame()));
        EXPECT_EQ(kept.Stats().drawn, fresh.Stats().drawn);
        EXPECT_EQ(kept.Stats().culled, fresh.Stats().culled);
        EXPECT_EQ(kept.Stats().reused > 0, change.reuses);
        return;
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, ScenerySnapshotTest, ::testing::ValuesIn(CHANGES), casenames::ByName);

TEST(ScenerySnapshot, AResizedPictureStartsAfresh) {
    Scene scene;
    SoftwareRenderer renderer(SmallScreen(WIDTH, HEIGHT));
    DrawList list;
    scene.Fill(list);
    for (int frame = 0; frame < 3; ++frame) renderer.Render(list, scene.camera);
    ASSERT_GT(renderer.Stats().reused, 0);
    renderer.Resize(WIDTH + 40, HEIGHT);
    renderer.Render(list, scene.camera);
    SoftwareRenderer fresh(SmallScreen(WIDTH + 40, HEIGHT));
    fresh.Render(list, scene.camera);
    EXPECT_EQ(renderer.Stats().reused, 0);
    EXPECT_TRUE(SamePixels(renderer.Frame(), fresh.Frame()));
}

}  // namespace
}  // namespace engine
