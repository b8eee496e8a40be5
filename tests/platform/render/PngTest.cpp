/*
 * Writes textures to temporary PNG files and reads them back, then covers ways this can fail.
 * WritePng and LoadPng report failure through their return value and a log line, while ReadPng
 * hands the reason back in a string.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderTestSupport.h"
#include "platform/Log.h"

namespace engine {
namespace {

using namespace rendertest;

// Each caller passes a different name, so the tests don't overwrite each other's files.
std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("statuefall-render-" + name)).string();
}

TEST(Png, WrittenFrameReadsBackPixelForPixel) {
    SoftwareRenderer renderer(SmallScreen(64, 48));
    renderer.SetClearColor({0.2f, 0.4f, 0.6f, 1});
    Camera camera = PixelCamera(64, 48);
    VectorShape shape{{Circle({0, 0}, 1, Color{1, 0.5f, 0, 1})}};
    DrawList list;
    list.AddVectorShape(shape, "sun", Affine::Scaling({15, 15}), WHITE, {});
    renderer.Render(list, camera);
    std::string path = TempPath("frame.png");
    ASSERT_TRUE(renderer.WritePng(path));
    auto loaded = Texture::LoadPng(path);
    // Removed before the assertions, so a failed load leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded.has_value());
    // The comparison below reads 64 * 48 pixels from both pictures, so the size must be asserted
    // first.
    ASSERT_EQ(loaded->Width(), 64);
    ASSERT_EQ(loaded->Height(), 48);
    // Opaque pictures survive the straight-alpha round trip exactly.
    EXPECT_TRUE(std::equal(loaded->Pixels(), loaded->Pixels() + 64 * 48, renderer.Frame().Pixels()));
    EXPECT_TRUE(ColorNear(loaded->ColorAt(32, 24), Color{1, 0.5f, 0, 1}));
}

TEST(Png, TranslucentPixelsKeepTheirColour) {
    Texture picture(2, 1);
    picture.Row(0)[0] = Texture::Pack({1, 0, 0, 0.5f});
    picture.Row(0)[1] = Texture::Pack({0, 0, 1, 0.25f});
    std::string path = TempPath("translucent.png");
    ASSERT_TRUE(picture.WritePng(path));
    auto loaded = Texture::LoadPng(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded.has_value());
    // Alpha 0.5 and 0.25 don't fall on whole 8-bit steps, so the comparison needs ColorNear's
    // tolerance.
    EXPECT_TRUE(ColorNear(loaded->ColorAt(0, 0), {1, 0, 0, 0.5f}));
    EXPECT_TRUE(ColorNear(loaded->ColorAt(1, 0), {0, 0, 1, 0.25f}));
}

TEST(Png, FailuresAreLoggedNotThrown) {
    LogCapture log;
    Texture picture(4, 4, 0xff000000u);
    EXPECT_FALSE(picture.WritePng("/nonexistent-dir/out.png"));
    EXPECT_FALSE(Texture::LoadPng("/nonexistent-dir/in.png").has_value());
    EXPECT_FALSE(Texture().WritePng(TempPath("empty.png")));
    ASSERT_EQ(log.Lines().size(), 3u);
    // rfind with start 0 can match at the beginning only, which makes it a prefix check.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.rfind("[Render] ", 0), 0u) << line;
}

// A PNG of a few bytes may claim any size; its header is read before cairo would allocate it.
TEST(Png, APictureLargerThanTheLimitIsRefusedBeforeDecoding) {
    const std::string path = TempPath("huge.png");
    {
        // The signature and an IHDR chunk of 30000 x 5 pixels, with nothing after it.
        const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                        0, 0, 0x75, 0x30, 0, 0, 0, 5, 8, 6, 0, 0, 0};
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before ReadPng opens it.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
    }
    std::string problem;
    EXPECT_FALSE(Texture::ReadPng(path, problem).has_value());
    std::filesystem::remove(path);
    // 0x7530 is 30000. The height of 5 is within the limit, so one side that's too long is enough.
    EXPECT_EQ(problem, "30000 x 5 pixels, more than 8192 a side");
}

TEST(Png, FixtureTextureLoads) {
    auto loaded = Texture::LoadPng(std::string(STATUEFALL_FIXTURES_DIR) + "/render/checker4.png");
    ASSERT_TRUE(loaded.has_value());
    ASSERT_EQ(loaded->Width(), 4);
    // White where x + y is even, so (3, 2) is black and (3, 3) white.
    EXPECT_TRUE(ColorNear(loaded->ColorAt(0, 0), WHITE));
    EXPECT_TRUE(ColorNear(loaded->ColorAt(1, 0), BLACK));
    EXPECT_TRUE(ColorNear(loaded->ColorAt(3, 2), BLACK));
    EXPECT_TRUE(ColorNear(loaded->ColorAt(3, 3), WHITE));
}

}  // namespace
}  // namespace engine
