/*
 * Checks colour grading at three levels: the pass run directly on small pictures, the renderer
 * that applies it to the world part of a frame, and the parsing of its settings from JSON. The
 * one-pixel cases change at most one setting each and compare packed 0xAARRGGBB values exactly, so
 * rounding counts as well as the formula. The others cover what depends on position, on the number
 * of pixels in a row or on the drawing space.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "RenderTestSupport.h"
#include "platform/ContentError.h"
#include "platform/render/ColorGradePass.h"

namespace engine {
namespace {

using namespace rendertest;

struct GradeCase {
    const char* name;
    ColorGrade grade;
    uint32_t before;
    uint32_t after;
};

class ColorGradePixels : public ::testing::TestWithParam<GradeCase> {};

// A 3x3 picture of one colour: the centre pixel is where the vignette is weakest.
TEST_P(ColorGradePixels, CentrePixel) {
    Texture picture(3, 3, GetParam().before);
    ColorGradePass pass;
    pass.Apply(picture, GetParam().grade);
    EXPECT_EQ(picture.At(1, 1), GetParam().after) << GetParam().name << ": got " << std::hex << picture.At(1, 1);
}

// Arguments left at 1 are neutral and the vignette keeps its default, so a case that changes one
// argument shows the effect of that step alone.
ColorGrade With(float saturation, float contrast, float brightness, Color tint = {1, 1, 1, 1}) {
    ColorGrade g;
    g.saturation = saturation;
    g.contrast = contrast;
    g.brightness = brightness;
    g.tint = tint;
    return g;
}

// Results are rounded to the nearest value. Double saturation: 0x80, 0x60, 0x60 has luma 102.8, so
// red becomes 2 * 128 - 102.8 = 153 (0x99) and the others 2 * 96 - 102.8 = 89 (0x59). Contrast 2
// works around 127.5: 0xc0 gives 256.5, clamped to 255. In the last case 64 * 3 = 192 is cut to
// the alpha of 128, since a premultiplied channel can't exceed it.
INSTANTIATE_TEST_SUITE_P(
    Steps, ColorGradePixels,
    ::testing::Values(GradeCase{"identity", ColorGrade{}, 0xff336699u, 0xff336699u},
                      // L = 0.2126 * 255 = 54.2
                      GradeCase{"no saturation greys red by luma", With(0, 1, 1), 0xffff0000u, 0xff363636u},
                      GradeCase{"double saturation pushes away from grey", With(2, 1, 1), 0xff806060u, 0xff995959u},
                      GradeCase{"contrast spreads from the middle", With(1, 2, 1), 0xff40c080u, 0xff01ff81u},
                      GradeCase{"low contrast pulls to the middle", With(1, 0.5f, 1), 0xff0000ffu, 0xff4040bfu},
                      GradeCase{"brightness scales", With(1, 1, 0.5f), 0xffc86432u, 0xff643219u},
                      GradeCase{"brightness clamps at white", With(1, 1, 3), 0xff808080u, 0xffffffffu},
                      GradeCase{"tint multiplies", With(1, 1, 1, {1, 0.5f, 0, 1}), 0xffffffffu, 0xffff8000u},
                      GradeCase{"premultiplied colour stays within alpha", With(1, 1, 3), 0x80404040u, 0x80808080u}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(ColorGrade, VignetteDarkensCornersNotTheCentre) {
    Texture picture(101, 101, 0xffc8c8c8u);
    ColorGrade grade;
    grade.vignette = 0.5f;
    grade.vignetteSmoothness = 0.5f;
    ColorGradePass pass;
    pass.Apply(picture, grade);
    EXPECT_EQ(picture.At(50, 50), 0xffc8c8c8u);
    // The corner pixel's centre is at distance 0.99: smoothstep gives 0.9988.
    uint32_t corner = picture.At(0, 0) & 0xff;
    // The picture is grey, so the low byte stands for all three colour channels: 200 * (1 - 0.5 *
    // 0.9988) = 100.1.
    EXPECT_NEAR(static_cast<int>(corner), 100, 1);
    EXPECT_EQ(picture.At(0, 0), picture.At(100, 100));
    EXPECT_LT(picture.At(0, 50) & 0xff, 0xc8u);
    EXPECT_GT(picture.At(0, 50) & 0xff, corner);
}

TEST(ColorGrade, SimdAndTailGiveTheSameResult) {
    // 7 pixels: four take the wide path, three the scalar one.
    Texture picture(7, 1);
    picture.Fill(0xff20a0e0u);
    ColorGradePass pass;
    // Each step but the vignette is active; a vignette would vary by position and blur the
    // comparison between the two paths.
    pass.Apply(picture, With(0.7f, 1.3f, 1.1f, {1, 0.9f, 0.8f, 1}));
    for (int x = 1; x < 7; ++x) EXPECT_EQ(picture.At(x, 0), picture.At(0, 0)) << x;
}

TEST(ColorGrade, RendererGradesWorldButNotScreenItems) {
    SoftwareRenderer renderer(SmallScreen(20, 20));
    Camera camera = PixelCamera(20, 20);
    renderer.SetColorGrade(With(0, 1, 1));
    DrawList list;
    // One world unit is one pixel, so this covers columns 0..9 and the screen item columns 10..19;
    // only the first turns into its luma.
    list.AddFilledRect({-10, -10, 10, 20}, RED, {});
    list.AddFilledRect({10, 0, 10, 20}, RED, {}, DrawSpace::SCREEN);
    renderer.Render(list, camera);
    EXPECT_TRUE(ColorNear(renderer.Frame().ColorAt(5, 10), Color{0.2126f, 0.2126f, 0.2126f, 1}, 0.01f));
    EXPECT_TRUE(ColorNear(renderer.Frame().ColorAt(15, 10), RED));
}

TEST(ColorGrade, ContentFields) {
    auto json = nlohmann::json::parse(
        R"({"saturation": 0.8, "contrast": 1.1, "brightness": 0.95, "tint": "#ffeeddff", "vignette": 0.3})");
    ColorGrade grade = ColorGrade::FromJson(json, "Levels/Level2.json");
    EXPECT_FLOAT_EQ(grade.saturation, 0.8f);
    EXPECT_FLOAT_EQ(grade.contrast, 1.1f);
    EXPECT_FLOAT_EQ(grade.brightness, 0.95f);
    EXPECT_NEAR(grade.tint.g, 0xee / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(grade.vignette, 0.3f);
    EXPECT_FLOAT_EQ(grade.vignetteSmoothness, 0.5f);
    EXPECT_TRUE(ColorGrade::FromJson(nlohmann::json::object(), "x.json").IsIdentity());
}

TEST(ColorGrade, BadContentNamesTheField) {
    // The inputs hold only the inner object, so the prefix colorGrade in the expected names has to
    // come from FromJson.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"saturation": "high"})", "colorGrade.saturation"},
        {R"({"contrast": -1})", "colorGrade.contrast"},
        {R"({"vignette": 1.5})", "colorGrade.vignette"},
        {R"({"tint": "red"})", "colorGrade.tint"},
        {R"({"tint": [1, 0, 0]})", "colorGrade.tint"},
        {R"(7)", "colorGrade"},
    };
    for (const auto& [text, field] : cases) {
        try {
            ColorGrade::FromJson(nlohmann::json::parse(text), "Levels/Level2.json");
            // ADD_FAILURE doesn't leave the loop, so the remaining inputs still run.
            ADD_FAILURE() << "accepted " << text;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.field(), field) << text;
            EXPECT_EQ(e.file(), "Levels/Level2.json");
        }
    }
}

}  // namespace
}  // namespace engine
