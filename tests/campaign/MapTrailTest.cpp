// The map's trail: how many dots a segment gets, the march of the last segment at its pace
// with the flag landing after it, the finished map's choice stored at once, and the
// development reset only with --dev.
#include "CampaignFixture.h"
#include "app/VisualKinds.h"
#include "app/core/DevMode.h"
#include "app/core/LoadingScreen.h"
#include "battle/Game.h"
#include "campaign/MapMenu.h"
#include "campaign/MapTrail.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/ui/Button.h"

namespace {

// The length of one segment and the number of dots expected on it.
struct DotCase {
    const char* name;
    float length;
    int dots;
};

class DotCount : public testing::TestWithParam<DotCase> {};

TEST_P(DotCount, ASegmentGetsItsLengthOverTheSpacingRoundedHalfToEven) {
    EXPECT_EQ(MapTrail::DotCount(GetParam().length), GetParam().dots);
}

INSTANTIATE_TEST_SUITE_P(Lengths, DotCount,
                         testing::Values(DotCase{"SamePoint", 0, 0}, DotCase{"PointsATenthApart", 0.1f, 0},
                                         DotCase{"HalfASpacingRoundsToEvenZero", 0.2f, 0},
                                         DotCase{"OneAndAHalfRoundsToTwo", 0.6f, 2}, DotCase{"TwoAndAHalfRoundsToTwo", 1.0f, 2},
                                         DotCase{"FourSpacings", 1.6f, 4}),
                         [](const testing::TestParamInfo<DotCase>& info) { return std::string(info.param.name); });

// Opens the real map scene on a stored slot and reads the trail through MapTrail::instance, so
// OpenMap has to come before the helpers that count dots or look for the flag.
class MapTest : public CampaignFixture {
protected:
    void SetUp() override {
        CampaignFixture::SetUp();
        engine::Resources::SetRoot(STATUEFALL_CONTENT_DIR);
        VisualKinds::Register();
        engine.scenes().Register(MapMenu::SCENE_NAME, MapMenu::Build);
        engine.scenes().Register("Game", [](engine::World&) {});
    }
    void TearDown() override {
        // The development mode is shared by the whole process. Clearing it here keeps it from
        // reaching the next test, even when a check has failed.
        DevMode::Set(false);
        CampaignFixture::TearDown();
    }
    void OpenMap() {
        engine.scenes().LoadAsync(MapMenu::SCENE_NAME);
        engine.RunFrames(3);
    }
    int ShownDots(int segment) const {
        int shown = 0;
        // Each active dot adds 1, because the bool converts to a number.
        for (engine::GameObject* dot : MapTrail::instance->trail.at(segment)) shown += dot->activeSelf();
        return shown;
    }
    // The flag is the play button itself, so it cannot be pressed until it has landed.
    bool FlagShown() const { return MapTrail::instance->playButton->activeSelf(); }

    engine::Engine engine;
};

TEST_F(MapTest, AfterLevelThreeTheEarlierSegmentsShowAtOnceAndTheLastMarchesAtItsPace) {
    Store(0, R"({"level": 4, "difficulty": 0})");
    OpenMap();
    const MapTrail& trail = *MapTrail::instance;
    ASSERT_EQ(trail.trail.size(), 13u) << "fourteen map points, thirteen segments";
    // On level 4 segments 0 to 2 are already behind the player, and segment 3 is the one that
    // marches.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ShownDots(i), static_cast<int>(trail.trail[i].size())) << "segment " << i;
    const int marching = static_cast<int>(trail.trail[3].size());
    // The steps below need room for two more dots after the ones already shown, so a shorter
    // segment would make the test meaningless.
    ASSERT_GE(marching, 3);
    const int early = ShownDots(3);
    EXPECT_LT(early, marching);
    EXPECT_FALSE(FlagShown());
    // The extra 0.05 seconds go just past the second step, so rounding in the summed frame times
    // cannot lose a dot.
    engine.RunSeconds(trail.rate * 2 + 0.05f);
    EXPECT_EQ(ShownDots(3), early + 2) << "one dot per rate seconds";
    EXPECT_EQ(ShownDots(4), 0) << "nothing beyond the current level";
    // This is time enough for the whole segment, with half a second over for the flag.
    engine.RunSeconds(trail.rate * static_cast<float>(marching) + 0.5f);
    EXPECT_EQ(ShownDots(3), marching);
    EXPECT_TRUE(FlagShown()) << "the flag lands once the march is over";
    EXPECT_EQ(MapTrail::levelDisplayedTo(), 3);
}

TEST_F(MapTest, ASecondVisitInTheSameRunShowsEverythingAtOnce) {
    Store(0, R"({"level": 4, "difficulty": 0})");
    OpenMap();
    // Ten seconds let the first march finish. What has been shown must outlive the scene, as the
    // second OpenMap loads it anew.
    engine.RunSeconds(10);
    OpenMap();
    engine.RunFrames(1);
    EXPECT_EQ(ShownDots(3), static_cast<int>(MapTrail::instance->trail[3].size()));
    EXPECT_TRUE(FlagShown());
}

TEST_F(MapTest, TheFlagStartsTheSlotsLevel) {
    Store(0, R"({"level": 4, "difficulty": 0})");
    OpenMap();
    engine.RunSeconds(10);
    engine.world().Find("Map/PlayButton")->GetComponent<engine::Button>()->Press();
    engine.RunSeconds(LoadingScreen::DEFAULT_MINIMUM_SECONDS + 0.1f);
    EXPECT_EQ(engine.scenes().activeScene(), "Game");
    EXPECT_EQ(Game::levelToLoad, "Level4");
}

TEST_F(MapTest, TheFinishedMapsChoiceIsStoredWhenChosenAndStartsThatLevel) {
    Store(0, R"({"level": 13, "difficulty": 0, "isCampaignFinished": true})");
    OpenMap();
    engine.world().Find("Map/LevelButtons/Level7")->GetComponent<engine::Button>()->Press();
    // The default of -1 makes a member that was never stored fail the check. The read comes before
    // any frame runs, so the press itself must save.
    EXPECT_EQ(CampaignData::StoredSlot(0).value("finishedCampaignLevelSelected", -1), 7) << "stored at once";
    engine.RunSeconds(1);
    engine.world().Find("Map/PlayButton")->GetComponent<engine::Button>()->Press();
    engine.RunSeconds(LoadingScreen::DEFAULT_MINIMUM_SECONDS + 0.1f);
    EXPECT_EQ(Game::levelToLoad, "Level7");
    EXPECT_EQ(CampaignData::GetSaveSlotProgress(0), 13) << "replaying changes no progress";
}

TEST_F(MapTest, TheResetKeyWorksOnlyInDevelopmentRuns) {
    Store(0, R"({"level": 5, "difficulty": 0})");
    OpenMap();
    // The same key press is made twice on the same open map, first with the development mode off
    // and then with it on, so the mode alone explains the different outcome.
    engine.input().SetKey(engine::Key::R, true);
    engine.RunFrames(1);
    engine.input().SetKey(engine::Key::R, false);
    engine.RunFrames(3);
    EXPECT_EQ(CampaignData::GetSaveSlotProgress(0), 5);
    DevMode::Set(true);
    engine.input().SetKey(engine::Key::R, true);
    engine.RunFrames(1);
    engine.input().SetKey(engine::Key::R, false);
    engine.RunFrames(3);
    // The reset reaches the stored slot, taking its level from 5 back to 1.
    EXPECT_EQ(CampaignData::GetSaveSlotProgress(0), 1);
}

}  // namespace
