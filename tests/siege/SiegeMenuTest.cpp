/*
 * Exercises the waves menu inside a running engine: the record it shows, the two ways out of it,
 * and its music. Open loads the menu scene, At finds an object below its root, and the tests press
 * a button or Tap a key and then look at the active scene. The saves and Game::levelToLoad are
 * shared by the whole process, so SetUp resets both before the engine loads a scene.
 */
#include <gtest/gtest.h>

#include "../FreshSaves.h"
#include "app/core/LoadingScreen.h"
#include "app/core/MainMusicTheme.h"
#include "battle/Game.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/Resources.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/scene/AudioService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "siege/SiegeMenu.h"
#include "siege/SiegeRecord.h"
#include "storage/Save.h"

namespace {

// The loading screen stays up for at least its minimum time, so waiting slightly longer lets the
// next scene become active.
constexpr float LOAD_SECONDS = LoadingScreen::DEFAULT_MINIMUM_SECONDS + 0.1f;
const std::string ROOT = "Siege Menu";

// The waves menu between stand-ins of the scenes it leads to, with a silent audio engine that
// holds the music track.
class SiegeMenuTest : public testing::Test {
protected:
    SiegeMenuTest() : audio(std::make_unique<engine::SilentAudioDevice>(8)), scope(audio) {
        // As many samples as the sample rate gives one second of sound, enough for the engine to
        // have a track under the theme's name.
        const auto frames = static_cast<std::size_t>(engine::AudioClip::SAMPLE_RATE);
        audio.AddClip(std::make_shared<engine::AudioClip>(MainMusicTheme::CLIP, 1, std::vector<float>(frames, 0.1f)));
    }
    void SetUp() override {
        fresh_saves::Use();
        engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
        engine::Localization::Reset();
        // Play sets this and Back must leave it empty, so a level left by an earlier test would
        // spoil the check.
        Game::levelToLoad.clear();
        engine.scenes().Register(SiegeMenu::SCENE_NAME, SiegeMenu::Build);
        // Empty builders are enough, because the tests check only which scene became active.
        for (const char* scene : {"Game", SiegeMenu::BACK_SCENE}) engine.scenes().Register(scene, [](engine::World&) {});
    }
    void TearDown() override { fresh_saves::Use(); }

    // Returns void because ASSERT_EQ needs it. The load is asynchronous, so a few frames run
    // before the scene is checked.
    void Open() {
        engine.scenes().LoadAsync(SiegeMenu::SCENE_NAME);
        engine.RunFrames(3);
        ASSERT_EQ(Active(), SiegeMenu::SCENE_NAME);
    }
    engine::GameObject& At(const std::string& path) {
        engine::GameObject* menu = engine.world().Find(ROOT);
        engine::GameObject* object = menu ? menu->FindChild(path) : nullptr;
        // Throwing names the wrong path in the test's failure instead of following a null pointer.
        if (!object) throw std::runtime_error("nothing at " + path);
        return *object;
    }
    void Tap(engine::Key key) {
        // The key is held for exactly one frame and then released, so the menu sees one press, and
        // the wait covers the load it starts.
        engine.input().SetKey(key, true);
        engine.RunFrames(1);
        engine.input().SetKey(key, false);
        engine.RunSeconds(LOAD_SECONDS);
    }
    std::string Active() { return engine.scenes().activeScene(); }

    // Declared before the engine, so the audio exists before it and outlives it.
    engine::AudioEngine audio;
    engine::AudioService::Scope scope;
    engine::Engine engine;
};

TEST_F(SiegeMenuTest, ShowsTheBestScoreKeptOnTheDevice) {
    // Stored before the menu opens, so the menu finds it as it is built. The saves are empty, so
    // 46 beats the record.
    ASSERT_TRUE(SiegeRecord::StoreIfBeaten(46));
    Open();
    EXPECT_EQ(At("Record/Score").GetComponent<engine::Text>()->text(), "46");
    EXPECT_TRUE(At("Record/Score").activeSelf());
    EXPECT_FALSE(At("Record/NoScore").activeSelf());
}

TEST_F(SiegeMenuTest, WithoutAScoredBattleSaysSoInsteadOfAZero) {
    Open();
    // The menu has two objects and shows one of them: the score when there is one, otherwise the
    // text that there is none.
    EXPECT_FALSE(At("Record/Score").activeSelf());
    EXPECT_TRUE(At("Record/NoScore").activeSelf());
}

TEST_F(SiegeMenuTest, PlayOpensTheWavesBattleThroughTheLoadingScreen) {
    Open();
    At("Play").GetComponent<engine::Button>()->Press();
    // Loading begins within the press itself; the battle scene becomes active only after the wait.
    EXPECT_TRUE(LoadingScreen::IsLoading());
    engine.RunSeconds(LOAD_SECONDS);
    EXPECT_EQ(Active(), "Game");
    EXPECT_EQ(Game::levelToLoad, SiegeMenu::WAVES_LEVEL);
}

TEST_F(SiegeMenuTest, BackReturnsToTheMainMenu) {
    Open();
    At("Back").GetComponent<engine::Button>()->Press();
    engine.RunSeconds(LOAD_SECONDS);
    EXPECT_EQ(Active(), SiegeMenu::BACK_SCENE);
    EXPECT_TRUE(Game::levelToLoad.empty());
}

TEST_F(SiegeMenuTest, EnterPlaysAndEscapeGoesBack) {
    Open();
    Tap(engine::Key::RETURN);
    EXPECT_EQ(Active(), "Game");
    // Reopens the menu from the battle scene, so Escape starts from the menu again.
    Open();
    Tap(engine::Key::ESCAPE);
    EXPECT_EQ(Active(), SiegeMenu::BACK_SCENE);
}

TEST_F(SiegeMenuTest, TheMainThemePlays) {
    Open();
    engine.RunFrames(2);
    EXPECT_EQ(audio.MusicName(), MainMusicTheme::CLIP);
}

}  // namespace
