#include "platform/render/FontLibrary.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "../../UnusableFiles.h"
#include "platform/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class UnusableFont : public testing::TestWithParam<unusable::Case> {
protected:
    fs::path directory = fs::temp_directory_path() / ("statuefall-FontLibraryTest-" + std::to_string(::getpid()) + "-" +
                                                      GetParam().name);
    fs::path font = directory / "Regular.ttf";

    void SetUp() override {
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    void TearDown() override { fs::remove_all(directory); }
};

// A font path is outside input as much as content is: a FIFO, a device or a huge file there
// must leave the text out with one line, not block or flood the game.
TEST_P(UnusableFont, IsMissingWithOneLineSayingWhy) {
    unusable::Make(GetParam().kind, font, FontLibrary::FILE_LIMIT);
    FontLibrary library(FontSettings{font.string(), font.string()});
    LogCapture log;
    EXPECT_EQ(library.Get(false, 20), nullptr);
    EXPECT_EQ(library.Get(true, 30), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("[Render] Can't open font '" + font.string() + "': " + GetParam().problem)) << log.Lines()[0];
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnusableFont, testing::ValuesIn(unusable::Cases()), unusable::Name);

TEST(FontLibrary, TheGamesFontOpensAtEverySizeFromOneRead) {
    FontLibrary library;
    LogCapture log;
    EXPECT_NE(library.Get(false, 12), nullptr);
    EXPECT_NE(library.Get(false, 40), nullptr);
    EXPECT_NE(library.Get(true, 12), nullptr);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

}  // namespace
}  // namespace engine
