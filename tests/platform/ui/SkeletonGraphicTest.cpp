/*
 * Draws a skeleton figure placed on a canvas with the software renderer and checks single pixels
 * for where it stands, its scale, its flip and its fading. Other tests cover its behaviour towards
 * the pointer and its creation from JSON layouts. The pixel tests set up a figure, run one frame
 * and then sample the picture; the layout tests build from a JSON element and expect either a
 * running animation or an error that names the bad field.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "../../CaseNames.h"
#include "UiTestSupport.h"
#include "platform/ContentError.h"
#include "platform/ContentReader.h"
#include "platform/render/Camera.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/SkeletonGraphic.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRenderer.h"

namespace engine {
namespace {

// The fixture's "block" skeleton is one red unit square with its lower-left corner on the origin.
class SkeletonGraphicTest : public uitest::UiTest {
protected:
    void SetUp() override { UseFixtureContent(); }

    // At 20 pixels per unit the unit square covers 20 x 20 pixels. The figure is returned so that
    // a test can change it before the first frame runs.
    SkeletonGraphic& Figure(Rect area) {
        auto& figure = Element(root(), "Figure", area).gameObject().AddComponent<SkeletonGraphic>();
        figure.skeletonDataName = "skeletons/block";
        figure.pixelsPerUnit = 20;
        return figure;
    }
    // Submits and renders the whole world again on each call, but does not advance it, so a frame
    // has to be run after a change. y counts upwards from the bottom as on the canvas, while the
    // frame's rows count downwards: y = 41 reads row 180 - 1 - 41 = 138.
    bool RedAt(int x, int y) {
        DrawList list;
        UiRenderer::Submit(engine.world(), list, camera);
        renderer.Render(list, camera);
        const Color c = renderer.Frame().ColorAt(x, renderer.Height() - 1 - y);
        return c.r > 0.9f && c.g < 0.1f;
    }
    static RenderSettings Screen() {
        RenderSettings settings;
        settings.width = 320;
        settings.height = 180;
        return settings;
    }

    // Declared with the same 320 x 180 size as the camera, so a canvas pixel matches a frame
    // pixel. A small frame keeps the repeated rendering cheap.
    SoftwareRenderer renderer{Screen()};
    Camera camera{320, 180};
};

TEST_F(SkeletonGraphicTest, TheFigureStandsOnItsFootingAtItsScale) {
    Figure({100, 40, 100, 100});  // footing at the bottom centre: (150, 40)
    engine.RunFrames(1);
    // The square should fill x 150..170 and y 40..60. The two hits lie just inside opposite
    // corners, and the misses lie just past its right, left and upper edges.
    EXPECT_TRUE(RedAt(151, 41));
    EXPECT_TRUE(RedAt(168, 58));
    EXPECT_FALSE(RedAt(172, 50)) << "one unit is 20 pixels wide";
    EXPECT_FALSE(RedAt(148, 50)) << "the square starts at the feet";
    EXPECT_FALSE(RedAt(160, 62));
}

TEST_F(SkeletonGraphicTest, FlippedItExtendsTheOtherWay) {
    // Mirrored about the footing at x = 150, the square covers 130..150 instead.
    Figure({100, 40, 100, 100}).flipX = true;
    engine.RunFrames(1);
    EXPECT_TRUE(RedAt(140, 50));
    EXPECT_FALSE(RedAt(160, 50));
}

TEST_F(SkeletonGraphicTest, ACanvasGroupFadesItWithTheScreen) {
    SkeletonGraphic& figure = Figure({100, 40, 100, 100});
    figure.gameObject().AddComponent<CanvasGroup>().alpha = 0;
    engine.RunFrames(1);
    EXPECT_FALSE(RedAt(160, 50));
}

TEST_F(SkeletonGraphicTest, ItLetsThePointerThroughToTheCardBehind) {
    int clicks = 0;
    MakeButton(root(), "Card", {100, 40, 100, 100}, clicks);
    // Created after the button and over the same area, so it lies in front. The tap at (160, 50)
    // falls on the drawn square and still has to reach the card.
    Figure({100, 40, 100, 100});
    engine.RunFrames(1);
    Tap({160, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(SkeletonGraphicTest, ALayoutFigureStartsItsAnimationOnRealTime) {
    const nlohmann::json element = {{"name", "Figure"},
                                    {"figure", {{"skeleton", "skeletons/block"}, {"animation", "Stand"}}}};
    GameObject& screen = UiLayout::Build(ContentReader(element, "UI/Test.json"), root());
    engine.RunFrames(1);
    auto& figure = *screen.GetComponent<SkeletonGraphic>();
    // Stops here if track 0 has no animation, which would mean the layout's "animation" entry was
    // not started.
    ASSERT_NE(figure.state().GetCurrent(0), nullptr);
    EXPECT_TRUE(figure.useRealTime);
}

// One faulty "figure" element: the JSON itself, the field that the error must name and a piece of
// text that its message must contain.
struct BadFigure {
    std::string name;
    nlohmann::json figure;
    std::string field;
    std::string problem;
};

// Takes over the fixture's SetUp, so "skeletons/block" can be found and each case fails on its
// intended field alone.
class SkeletonGraphicLayoutTest : public SkeletonGraphicTest, public ::testing::WithParamInterface<BadFigure> {};

TEST_P(SkeletonGraphicLayoutTest, ABadFieldIsAnErrorNamingIt) {
    const nlohmann::json element = {{"name", "Figure"}, {"figure", GetParam().figure}};
    try {
        UiLayout::Build(ContentReader(element, "UI/Test.json"), root());
        // Reached only if the bad layout was accepted. Exceptions other than ContentError are not
        // caught here and fail the test as well.
        FAIL() << "no error";
    } catch (const ContentError& error) {
        const std::string what = error.what();
        EXPECT_NE(what.find("figure." + GetParam().field), std::string::npos) << what;
        EXPECT_NE(what.find(GetParam().problem), std::string::npos) << what;
    }
}

// Each case has one fault. Fields with a range go past its upper limit, such as a footing of 3
// where 2 is the most and a scale of 5000 against 2000, and the message has to state the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkeletonGraphicLayoutTest,
    ::testing::Values(
        BadFigure{"NoSkeleton", {{"skin", "default"}}, "skeleton", "required"},
        BadFigure{"MissingSkeleton", {{"skeleton", "skeletons/none"}}, "skeleton", "no skeleton"},
        BadFigure{"UnknownAnimation", {{"skeleton", "skeletons/block"}, {"animation", "Run"}}, "animation", "Run"},
        BadFigure{"UnknownSkin", {{"skeleton", "skeletons/block"}, {"skin", "gold"}}, "skin", "gold"},
        BadFigure{"FootingFarOutside", {{"skeleton", "skeletons/block"}, {"footing", {0.5, 3}}}, "footing", "-1 to 2"},
        BadFigure{"HugeScale", {{"skeleton", "skeletons/block"}, {"pixelsPerUnit", 5000}}, "pixelsPerUnit", "2000"}),
    casenames::ByName);

}  // namespace
}  // namespace engine
