/*
 * Launches the built game binary as a separate process and checks what its command line leaves
 * behind. RunGame() builds a shell command with a controlled environment and returns the exit
 * status and the error output. The ScreenshotTest cases then read the PNG file from a folder of
 * their own, or check that a bad argument or bad content fails with a message that names it. The
 * last test starts the window mode where no display can be found.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "platform/render/Texture.h"

namespace {

namespace fs = std::filesystem;

struct Launch {
    bool exited;  // ended by itself rather than by a signal (a crash)
    int status;
    std::string errors;
};

// Stands in for the player's data home, so a window run's log never lands in the real one.
fs::path DataHome() { return fs::temp_directory_path() / "statuefall-screenshot-data-home"; }

// Runs the built game binary with a clean environment for display and audio, collecting stderr.
Launch RunGame(const std::string& arguments) {
    // Without the display variables no window can open even on a developer's desktop, and the
    // dummy driver keeps the sound off. The order of the redirections matters: errors are pointed
    // at the pipe first and normal output is thrown away after that. The other way round both
    // would be lost.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" +
                                DataHome().string() + "' timeout 120 " + std::string(STATUEFALL_BINARY) + " " + arguments +
                                " 2>&1 >/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string errors;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) errors.append(buffer, n);
    // The pipe is taken from the unique_ptr and closed by hand, because its deleter would discard
    // the status.
    const int status = pclose(pipe.release());
    // timeout ends with 124 when its 120 seconds run out, so a run that hung does not count as
    // having ended by itself.
    return {WIFEXITED(status) && WEXITSTATUS(status) != 124, WEXITSTATUS(status), errors};
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test's name gives it its own folder, so tests running in parallel do not remove
        // each other's pictures.
        directory = fs::temp_directory_path() /
                    ("statuefall-screenshot-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    void TearDown() override { fs::remove_all(directory); }
    fs::path directory;
};

TEST_F(ScreenshotTest, WritesAPictureOfTheSceneAtTheWindowsResolution) {
    const fs::path file = directory / "sandbox.png";
    Launch run = RunGame("--scene Sandbox --screenshot " + file.string() + " --seconds 0.5 --seed 4");
    ASSERT_TRUE(run.exited);
    ASSERT_EQ(run.status, 0) << run.errors;
    std::optional<engine::Texture> picture = engine::Texture::LoadPng(file.string());
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->Width(), 1280);
    EXPECT_EQ(picture->Height(), 720);
    std::set<uint32_t> colours;
    // Every eighth pixel in both directions is 160 x 90 = 14400 samples of a 1280 x 720 picture,
    // plenty to find more than 50 colours if something was drawn.
    for (int y = 0; y < picture->Height(); y += 8)
        for (int x = 0; x < picture->Width(); x += 8) colours.insert(picture->At(x, y));
    EXPECT_GT(colours.size(), 50u) << "the picture is (nearly) blank";
}

TEST_F(ScreenshotTest, SizeGivesThePictureItsPixels) {
    const fs::path file = directory / "phone.png";
    // Differs from the usual 1280 x 720 in both width and height, so a run that ignored the flag
    // would fail both checks.
    Launch run = RunGame("--scene Sandbox --screenshot " + file.string() + " --seconds 0.2 --size 780x360");
    ASSERT_EQ(run.status, 0) << run.errors;
    std::optional<engine::Texture> picture = engine::Texture::LoadPng(file.string());
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->Width(), 780);
    EXPECT_EQ(picture->Height(), 360);
}

TEST_F(ScreenshotTest, WithoutSceneFlagTheSandboxIsShownAndTheSameSeedGivesTheSamePicture) {
    const fs::path first = directory / "first.png", second = directory / "second.png";
    // One run leaves the scene out and the other names Sandbox, so equal files show the default
    // scene and the repeatable drawing together.
    ASSERT_EQ(RunGame("--screenshot " + first.string() + " --seconds 1.5 --seed 9").status, 0);
    ASSERT_EQ(RunGame("--scene Sandbox --screenshot " + second.string() + " --seconds 1.5 --seed 9").status, 0);
    const std::string bytes = ReadBytes(first);
    ASSERT_FALSE(bytes.empty());
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print the bytes of both pictures on a
    // failure.
    EXPECT_TRUE(bytes == ReadBytes(second)) << "two runs with one seed drew different pictures";
}

TEST_F(ScreenshotTest, AnUnwritablePathFailsWithAMessage) {
    // None of these parent folders exist, so the file cannot be opened for writing.
    const fs::path file = directory / "no" / "such" / "folder" / "shot.png";
    Launch run = RunGame("--screenshot " + file.string() + " --seconds 0.1");
    ASSERT_TRUE(run.exited) << run.errors;
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.errors.find(file.string()), std::string::npos) << run.errors;
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(ScreenshotTest, AnUnknownSceneFailsWithAMessage) {
    const fs::path file = directory / "shot.png";
    Launch run = RunGame("--scene NoSuchScene --screenshot " + file.string());
    ASSERT_TRUE(run.exited) << run.errors;
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.errors.find("NoSuchScene"), std::string::npos) << run.errors;
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(ScreenshotTest, BadContentFailsNamingTheFile) {
    const fs::path content = directory / "content";
    fs::create_directories(content / "skeletons");
    fs::create_directories(content / "sounds");
    // Valid JSON with an empty list of bones, so it is what the file says that is refused and not
    // its syntax.
    std::ofstream(content / "skeletons" / "sandbox_figure.json") << "{\"bones\": []}";
    Launch run = RunGame("--content-dir " + content.string() + " --screenshot " + (directory / "shot.png").string());
    ASSERT_TRUE(run.exited) << run.errors;
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.errors.find("skeletons/sandbox_figure.json"), std::string::npos) << run.errors;
}

// The window needs a display; without one the game says so and stops instead of crashing.
TEST(WindowLaunchTest, WithoutADisplayTheWindowModeExitsWithAMessage) {
    // A log left by an earlier run would satisfy the check at the end, so the folder is cleared
    // first.
    fs::remove_all(DataHome());
    Launch run = RunGame("--scene Sandbox");
    ASSERT_TRUE(run.exited) << run.errors;
    EXPECT_NE(run.status, 0);
    // The message has to point to the mode that does work without a display.
    EXPECT_NE(run.errors.find("--screenshot"), std::string::npos) << run.errors;
    // One newline means one line, so a complaint printed by a library beside the game's own
    // message would fail here.
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << "only the game's own line: " << run.errors;
    std::ifstream log(DataHome() / "statuefall" / "statuefall.log");
    const std::string logged{std::istreambuf_iterator<char>(log), {}};
    EXPECT_NE(logged.find("[Window]"), std::string::npos) << "a window run logs into the player's data folder";
    fs::remove_all(DataHome());
}

}  // namespace
