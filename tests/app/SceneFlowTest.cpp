/*
 * Walks through the game's menu scenes as a player would: a test opens a scene, presses buttons
 * found by their path, steps the engine's frames and checks which scene is active. Open() loads a
 * scene directly, while a button's load goes through the loading screen, so tests wait
 * LOAD_SECONDS after a press. Saves, language and other state outside the engine outlive a test
 * and are reset in SetUp. MusicTest adds a silent audio engine to the same fixture, to follow
 * which music plays as scenes change.
 */
#include <gtest/gtest.h>

#include "../FreshSaves.h"
#include "app/BuiltinScenes.h"
#include "app/InfoPages.h"
#include "app/LanguageSelectMenu.h"
#include "storage/Save.h"
#include "app/OpenUrl.h"
#include "app/MainMenu.h"
#include "app/Preloader.h"
#include "app/TournamentScreen.h"
#include "app/core/AnimationControlledMusic.h"
#include "app/core/LoadingScreen.h"
#include "app/core/MainMusicTheme.h"
#include "app/core/MenuMusic.h"
#include "battle/Game.h"
#include "economy/ChangeShop.h"
#include "economy/Shop.h"
#include "platform/Engine.h"
#include "siege/SiegeRecord.h"
#include "platform/Localization.h"
#include "platform/Resources.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/scene/AudioService.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "units/UnitKinds.h"

namespace {

// Slightly longer than the shortest time the loading screen stays up, so a load begun by a press
// is over after it.
constexpr float LOAD_SECONDS = LoadingScreen::DEFAULT_MINIMUM_SECONDS + 0.1f;

class SceneFlowTest : public testing::Test {
protected:
    // What is cleared here is kept outside the engine and would otherwise carry over from the test
    // before. The content root has to be set before any scene is built from the content.
    void SetUp() override {
        fresh_saves::Use();
        Preloader::Forget();
        engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
        engine::Localization::Reset();
        LanguageSelectMenu::currentLanguage.clear();
        UnitKinds::Register();  // the armory's and the shop's figures are dressed unit templates
        BuiltinScenes::Register(engine.scenes());
    }
    void TearDown() override { fresh_saves::Use(); }

    // Goes to the scene list directly, without the loading screen's minimum wait, so three frames
    // are enough. A failed ASSERT leaves only this helper; the calling test runs on.
    void Open(const std::string& scene) {
        engine.scenes().LoadAsync(scene);
        engine.RunFrames(3);
        ASSERT_EQ(engine.scenes().activeScene(), scene);
    }
    // Throws because an ASSERT cannot be used in a function that returns a value. GoogleTest
    // catches the exception and reports the test as failed.
    engine::Button& ButtonAt(const std::string& path) {
        engine::GameObject* object = engine.world().Find(path);
        if (!object) throw std::runtime_error("no button at " + path);
        return *object->GetComponent<engine::Button>();
    }
    std::string Active() { return engine.scenes().activeScene(); }

    engine::Engine engine;
};

// One edge of the menu graph: pressing button in scene from must end in scene to. The name becomes
// part of the test's name, so it has to be unique in the list and made of letters, digits or
// underscores.
struct Transition {
    const char* name;
    const char* from;
    const char* button;
    const char* to;
};

class SceneGraph : public SceneFlowTest, public testing::WithParamInterface<Transition> {};

TEST_P(SceneGraph, TheButtonLeadsWhereTheFlowSays) {
    const Transition& t = GetParam();
    Open(t.from);
    ButtonAt(t.button).Press();
    engine.RunSeconds(LOAD_SECONDS);
    EXPECT_EQ(Active(), t.to);
}

// Store and Skins both lead to Shop, so this table cannot tell them apart;
// TheMainMenuOpensTheShopOnItsItemsOrOnItsSkins checks the tab each one opens.
INSTANTIATE_TEST_SUITE_P(
    Menus, SceneGraph,
    testing::Values(Transition{"MainPlayMenu", "MainMenu", "Main Menu/PlayMenu", "PlayMenu"},
                    Transition{"MainStore", "MainMenu", "Main Menu/Store", "Shop"},
                    Transition{"MainSkins", "MainMenu", "Main Menu/Skins", "Shop"},
                    Transition{"PlayBack", "PlayMenu", "Play Menu/Back", "MainMenu"},
                    Transition{"PlayGuide", "PlayMenu", "Play Menu/Guide", "GameGuide"},
                    Transition{"PlayCredits", "PlayMenu", "Play Menu/Credits", "Credits"},
                    Transition{"PlayAchievements", "PlayMenu", "Play Menu/Achievements", "Achievements"},
                    Transition{"GuideBack", "GameGuide", "Game Guide/Panel/Back", "PlayMenu"},
                    Transition{"CreditsBack", "Credits", "Stand-in/Panel/Back", "PlayMenu"}),
    [](const testing::TestParamInfo<Transition>& info) { return std::string(info.param.name); });

// Starts in PlayMenu rather than MainMenu, so a shop that went back to the first scene of the
// session, and not to the one before it, would end in the wrong place.
TEST_F(SceneFlowTest, TheShopGoesBackToTheSceneItWasOpenedFrom) {
    Open("PlayMenu");
    ButtonAt("Play Menu/Back").Press();
    engine.RunSeconds(LOAD_SECONDS);
    ButtonAt("Main Menu/Store").Press();
    engine.RunSeconds(LOAD_SECONDS);
    ASSERT_EQ(Active(), "Shop");
    ButtonAt("Shop/TopBar/Back").Press();
    engine.RunSeconds(LOAD_SECONDS);
    EXPECT_EQ(Active(), "MainMenu");
}

TEST_F(SceneFlowTest, TheMainMenuOpensTheShopOnItsItemsOrOnItsSkins) {
    // Both passes share one engine, so the second would fail if the shop kept the skins tab from
    // the first.
    for (const bool skins : {true, false}) {
        Open("MainMenu");
        ButtonAt(skins ? "Main Menu/Skins" : "Main Menu/Store").Press();
        // The extra second leaves time after the load before the position is read, since it is
        // compared exactly.
        engine.RunSeconds(LOAD_SECONDS + 1);
        ASSERT_EQ(Active(), "Shop");
        const ChangeShop& tabs = *Shop::instance->changeShop;
        EXPECT_EQ(tabs.content->anchoredPosition.x, skins ? tabs.skinsPos : tabs.itemsPos) << (skins ? "skins" : "store");
    }
}

TEST_F(SceneFlowTest, TheTournamentOpensOnlyAfterItsQuestionIsAnswered) {
    Open("PlayMenu");
    ButtonAt("Play Menu/Tournament").Press();
    // Long enough for a load to finish, so still being in PlayMenu shows that the press started
    // none.
    engine.RunSeconds(LOAD_SECONDS);
    ASSERT_EQ(Active(), "PlayMenu");
    ButtonAt("Play Menu/AreYouSure/Cancel").Press();
    EXPECT_EQ(engine.world().Find("Play Menu/AreYouSure"), nullptr);
    ButtonAt("Play Menu/Tournament").Press();
    ButtonAt("Play Menu/AreYouSure/Continue").Press();
    engine.RunSeconds(LOAD_SECONDS);
    EXPECT_EQ(Active(), "Tournament");
}

TEST_F(SceneFlowTest, TheWavesMenuShowsTheBestResultAndPlaysTheWavesBattle) {
    Save::provider().SetInt(SiegeRecord::KEY, 17);
    Open("SiegeMenu");
    engine.RunFrames(1);
    EXPECT_EQ(engine.world().Find("Siege Menu/Record/Score")->GetComponent<engine::Text>()->text(), "17");
    // An empty scene under this name lets the load finish without building a battle. The level to
    // play is handed over in the static Game::levelToLoad, which can be checked without one.
    engine.scenes().Register("Game", [](engine::World&) {});
    ButtonAt("Siege Menu/Play").Press();
    engine.RunSeconds(LOAD_SECONDS);
    EXPECT_EQ(Active(), "Game");
    EXPECT_EQ(Game::levelToLoad, MainMenu::WAVES_LEVEL);
}

TEST_F(SceneFlowTest, ASecondPressDuringALoadDoesNothing) {
    Open("PlayMenu");
    ButtonAt("Play Menu/Credits").Press();
    // Two frames later the Credits load is still waiting out the loading screen, so the Guide
    // press arrives in the middle of it.
    engine.RunFrames(2);
    ButtonAt("Play Menu/Guide").Press();
    engine.RunSeconds(LOAD_SECONDS);
    EXPECT_EQ(Active(), "Credits");
    engine.RunSeconds(1);
    EXPECT_EQ(Active(), "Credits") << "the dropped request never loads later";
}

TEST_F(SceneFlowTest, ASceneReadyAtOnceWaitsForTheMinimumTimeOfRealTimeWithTheScreenShown) {
    Open("PlayMenu");
    engine.time().timeScale = 0;  // real time runs on while the game is paused
    ButtonAt("Play Menu/Credits").Press();
    // Scaled time stands still at time scale 0, so the wait has to be measured on the unscaled
    // clock.
    const double pressed = engine.time().unscaledTime;
    // The limit of 5 seconds ends the loop if the scene never changes; the check of the active
    // scene below then fails instead of the test hanging.
    while (Active() == "PlayMenu" && engine.time().unscaledTime - pressed < 5) {
        engine.RunFrames(1);
        ASSERT_NE(LoadingScreen::instance, nullptr);
        // Asked again because the frame just run may be the one that switched scenes.
        if (Active() == "PlayMenu") EXPECT_TRUE(LoadingScreen::instance->screen->activeSelf());
    }
    const double waited = engine.time().unscaledTime - pressed;
    EXPECT_EQ(Active(), "Credits");
    EXPECT_GE(waited, LoadingScreen::DEFAULT_MINIMUM_SECONDS);
    // The switch is seen only between whole frames, so the measured time may run a little past the
    // minimum.
    EXPECT_LT(waited, LoadingScreen::DEFAULT_MINIMUM_SECONDS + 0.1);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "a load ends with the game running";
    engine.RunFrames(1);
    EXPECT_TRUE(LoadingScreen::instance->screen->activeSelf()) << "the new scene's first frame is drawn under it";
    engine.RunFrames(1);
    EXPECT_FALSE(LoadingScreen::instance->screen->activeSelf()) << "hidden once no load is in progress";
}

TEST_F(SceneFlowTest, TheLoadingTextStepsItsDotsEvery31stFrame) {
    LoadingScreen::ShowLoadingScreen();
    const engine::Text& text = *engine.world().Find("LoadingScreen/Screen/Loading")->GetComponent<engine::Text>();
    // The text is read after one frame and before the first step, so prefix is the wording without
    // dots.
    engine.RunFrames(1);
    const std::string prefix = text.text();
    std::vector<std::string> seen;
    // 124 frames hold four steps of 31: to one, two and three dots, then back to none. With the
    // starting text that gives five entries.
    for (int frame = 0; frame < 31 * 4; ++frame) {
        engine.RunFrames(1);
        // Adds a text only when it differs from the last one, so seen lists the changes in order
        // instead of one entry per frame.
        if (seen.empty() || seen.back() != text.text()) seen.push_back(text.text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{prefix, prefix + ".", prefix + "..", prefix + "...", prefix}));
}

TEST_F(SceneFlowTest, AGuideOfFourPagesShowsPageOneOfFourWithoutTheLeftArrow) {
    Open("GameGuide");
    const auto* guide = engine.world().Find("Game Guide/Panel")->GetComponent<InfoPages>();
    ASSERT_EQ(guide->PageCount(), 4);
    EXPECT_EQ(guide->pageNumber->text(), "Page 1/4");
    EXPECT_FALSE(guide->leftArrow->activeSelf());
    EXPECT_TRUE(guide->rightArrow->activeSelf());
    // Three steps from page 1 reach page 4, the last, where the two arrows have swapped: the right
    // one is hidden and the left one shown.
    for (int i = 0; i < 3; ++i) ButtonAt("Game Guide/Panel/Next").Press();
    EXPECT_EQ(guide->pageNumber->text(), "Page 4/4");
    EXPECT_FALSE(guide->rightArrow->activeSelf());
    EXPECT_TRUE(guide->leftArrow->activeSelf());
}

TEST_F(SceneFlowTest, TheCreditsOpenTheSiteThroughTheOpener) {
    std::vector<std::string> opened;
    // Replaces whatever would open the address outside the game. The address arrives as a view, so
    // it is copied into a string that lasts beyond the call.
    OpenUrl::UseOpener([&opened](std::string_view url) {
        opened.emplace_back(url);
        return true;
    });
    Open("Credits");
    ButtonAt("Stand-in/Panel/Link").Press();
    // The recording opener holds a reference to the local vector, so it is replaced before the
    // test returns.
    OpenUrl::UseOpener({});
    EXPECT_EQ(opened, std::vector<std::string>{"https://statuefall.org"});
}

TEST_F(SceneFlowTest, EveryLanguageHasACardAndOneWithoutATermsFileFallsBackToEnglish) {
    Open("MainMenu");
    engine.RunFrames(1);
    const auto* picker = engine.world().FindObjectOfType<LanguageSelectMenu>();
    ButtonAt("Main Menu/Language").Press();
    engine.RunFrames(1);
    picker = engine.world().FindObjectOfType<LanguageSelectMenu>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->cards.size(), 19u);
    engine::GameObject* traditional = engine.world().Find("Main Menu/Languages/Cards/Card Chinese (Traditional)");
    EXPECT_EQ(traditional, nullptr) << "the card without a flag hides itself";
    ButtonAt("Main Menu/Languages/Cards/Card German").Press();
    EXPECT_EQ(LanguageSelectMenu::CurrentLanguage(), "German");
    // The choice and the language the texts come from are two separate things: German stays chosen
    // while Localization works in English.
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "en");
    // The mark is found by path under the chosen card only, so its presence on one and absence on
    // the other shows that the selection moved.
    EXPECT_TRUE(engine.world().Find("Main Menu/Languages/Cards/Card German/Selected"));
    EXPECT_FALSE(engine.world().Find("Main Menu/Languages/Cards/Card English/Selected"));
}

TEST_F(SceneFlowTest, TheChosenLanguageIsTheNextRunsAndAnUnknownStoredOneIsIgnored) {
    LanguageSelectMenu::SetLanguage("German");
    EXPECT_EQ(Save::provider().GetString(LanguageSelectMenu::STORE_KEY), "German");
    LanguageSelectMenu::currentLanguage.clear();  // a new run on the same store
    LanguageSelectMenu::UseStoredLanguage();
    EXPECT_EQ(LanguageSelectMenu::CurrentLanguage(), "German");

    LanguageSelectMenu::currentLanguage.clear();
    // The name is read back from the store, so it can be anything. One that is no known language,
    // here shaped like a path, must not become the current language.
    Save::provider().SetString(LanguageSelectMenu::STORE_KEY, "../../etc/passwd");
    LanguageSelectMenu::UseStoredLanguage();
    EXPECT_EQ(LanguageSelectMenu::currentLanguage, "");
}

// Music follows the scenes: a silent audio engine holds the one music track.
class MusicTest : public SceneFlowTest {
protected:
    // Both clips are in place before a scene opens. Each is one second of a constant level; only
    // the names matter, because the tests compare them with MusicName().
    MusicTest() : audio(std::make_unique<engine::SilentAudioDevice>(8)), scope(audio) {
        for (const char* name : {MainMusicTheme::CLIP, MenuMusic::CLIP}) {
            const auto frames = static_cast<std::size_t>(engine::AudioClip::SAMPLE_RATE);
            audio.AddClip(std::make_shared<engine::AudioClip>(name, 1, std::vector<float>(frames, 0.1f)));
        }
    }
    // Presses a button, waits out the loading screen and runs two more frames, so that the new
    // scene has had time to change the music.
    void Go(const std::string& button) {
        ButtonAt(button).Press();
        engine.RunSeconds(LOAD_SECONDS);
        engine.RunFrames(2);
    }
    // Declared before scope, which is built on it, so at the end the scope goes first and the
    // audio engine after it.
    engine::AudioEngine audio;
    engine::AudioService::Scope scope;
};

TEST_F(MusicTest, TheMainThemeOnItsMenusTheMenuMusicAcrossTheOthersNeverBoth) {
    Open("MainMenu");
    engine.RunFrames(2);
    EXPECT_EQ(audio.MusicName(), MainMusicTheme::CLIP);
    Go("Main Menu/PlayMenu");
    EXPECT_EQ(audio.MusicName(), MenuMusic::CLIP);
    // The address is kept to tell the same lasting object from a second one that plays the same
    // clip, which the clip's name alone could not show.
    const MenuMusic* music = MenuMusic::instance;
    Go("Play Menu/Credits");
    EXPECT_EQ(audio.MusicName(), MenuMusic::CLIP);
    EXPECT_EQ(MenuMusic::instance, music) << "the same menu music plays on without a break";
    Go("Stand-in/Panel/Back");
    Go("Play Menu/Back");
    EXPECT_EQ(audio.MusicName(), MainMusicTheme::CLIP);
}

TEST_F(MusicTest, TheStoreRemovesTheMenuMusicBeforeItOpens) {
    Open("MainMenu");
    engine.RunFrames(2);
    // The menu music's object exists on the main menu already, although the main theme is what
    // plays there.
    ASSERT_NE(MenuMusic::instance, nullptr);
    // No frame runs between the press and the check, so the music has to go during the press
    // itself and not when the shop opens.
    ButtonAt("Main Menu/Store").Press();
    EXPECT_EQ(MenuMusic::instance, nullptr);
}

TEST_F(MusicTest, ABattleEndsTheMenuMusic) {
    Open("PlayMenu");
    engine.RunFrames(2);
    ASSERT_EQ(audio.MusicName(), MenuMusic::CLIP);
    // With an empty scene in place of the battle, the music can end only through the change of
    // scene, not through something a battle creates.
    engine.scenes().Register("Game", [](engine::World&) {});
    engine.scenes().LoadAsync("Game");
    engine.RunFrames(3);
    EXPECT_EQ(MenuMusic::instance, nullptr);
    EXPECT_NE(audio.MusicName(), MenuMusic::CLIP);
    EXPECT_FALSE(MainMusicTheme::IsPlaying());
}

// The comic panel's own music: its animation waits for the clip, then cues the music itself,
// and it is the only music of the scene.
TEST_F(MusicTest, TheTournamentsComicWaitsForItsClipAndItsAnimationStartsItsMusic) {
    // The comic's clip is left out of the audio engine until later in the test, which stands for a
    // clip that is still loading.
    Open("PlayMenu");
    engine.RunFrames(2);
    ButtonAt("Play Menu/Tournament").Press();
    Go("Play Menu/AreYouSure/Continue");
    ASSERT_EQ(Active(), TournamentScreen::SCENE_NAME);
    const engine::Animator& panel = *engine.world().Find("Tournament/Comic")->GetComponent<engine::Animator>();
    EXPECT_FALSE(panel.IsInState(AnimationControlledMusic::STATE)) << "its clip is not loaded yet";
    EXPECT_FALSE(audio.IsMusicPlaying()) << "the menu music went with the menus";

    const auto frames = static_cast<std::size_t>(engine::AudioClip::SAMPLE_RATE);
    // Once the clip is there the animation starts within two frames, but the music does not: its
    // cue lies further into the animation, within the next 0.4 seconds.
    audio.AddClip(std::make_shared<engine::AudioClip>(TournamentScreen::MUSIC_CLIP, 1, std::vector<float>(frames, 0.1f)));
    engine.RunFrames(2);
    EXPECT_TRUE(panel.IsInState(AnimationControlledMusic::STATE));
    EXPECT_FALSE(audio.IsMusicPlaying()) << "the music waits for the animation's cue";
    engine.RunSeconds(0.4f);
    EXPECT_EQ(audio.MusicName(), TournamentScreen::MUSIC_CLIP);

    Go("Tournament/Back");
    EXPECT_EQ(Active(), "PlayMenu");
    EXPECT_EQ(audio.MusicName(), MenuMusic::CLIP);
}

}  // namespace
