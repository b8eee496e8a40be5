/*
 * Checks how rewards are shown in flight: how many gem pictures a reward gets, how their landings
 * raise the shown balance to the granted one, and how an item's flight is stepped. The effect
 * tests start a reward through ShopData, or by raising its event by hand, then step the battle's
 * engine frame by frame until the effect has left the world. They run with the time scale at 0, so
 * an effect that followed scaled time would never finish. The flight tests at the end need no
 * battle and step a RewardFlight directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../FreshSaves.h"
#include "../battle/BattleFixture.h"
#include "battle_ui/HudWinScreen.h"
#include "economy/GemRewardEffect.h"
#include "economy/GemRewardEffectGem.h"
#include "economy/ItemRewardEffect.h"
#include "economy/RewardEffects.h"
#include "economy/RewardFlight.h"
#include "economy/core/ShopData.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"

namespace {

struct PictureCase {
    // The gems are a long long because one case, 1LL << 40, doesn't fit in an int and must still
    // come out as the cap.
    const char* name;
    long long gems;
    int pictures;
};

class GemPictures : public testing::TestWithParam<PictureCase> {};

TEST_P(GemPictures, FlyForAReward) { EXPECT_EQ(GemRewardEffect::PicturesFor(GetParam().gems), GetParam().pictures); }

INSTANTIATE_TEST_SUITE_P(
    Rewards, GemPictures,
    testing::Values(PictureCase{"None", 0, 0}, PictureCase{"ATakenReward", -40, 0}, PictureCase{"Five", 5, 5},
                    PictureCase{"OneEachUpTo99", 99, 99}, PictureCase{"AHundredFlyAs32", 100, 32},
                    PictureCase{"LargestBeforeTheCap", 24000, 450}, PictureCase{"HugeIsCapped", 2000000000, 450},
                    PictureCase{"BeyondAnInt", 1LL << 40, 450}),
    [](const testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

// A battle screen paused, as the win screen is: every effect must still play.
class RewardEffectTest : public testing::Test {
protected:
    // The battle member is built before SetUp runs, so the clock is stopped only once the scene
    // exists. Load follows the change of store, so the balance starts from an empty record.
    void SetUp() override {
        fresh_saves::Use();
        ShopData::Load();
        engine::Time::SetTimeScale(0);
    }
    // The time scale is global, so leaving it at 0 would stop the clock for the tests that run
    // afterwards.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        fresh_saves::Use();
    }

    void Frame() { battle.engine.Frame(1.0f / 60); }
    // Returns null once the effect has ended, which is what the loops below use as their stop
    // condition.
    GemRewardEffect* Running() { return battle.engine.world().FindObjectOfType<GemRewardEffect>(); }
    size_t FlyingGems() { return battle.engine.world().FindObjectsOfType<GemRewardEffectGem>().size(); }

    // Runs until the effect has gone, recording each rise of the shown balance.
    std::vector<float> RisesUntilDone(int maxFrames) {
        // maxFrames keeps an effect that never ends from hanging the test, so callers check
        // Running() afterwards. Two landings in one frame would be recorded as one larger rise.
        std::vector<float> rises;
        float shown = ShopData::gemsToDisplay;
        for (int i = 0; i < maxFrames && Running(); ++i) {
            Frame();
            if (ShopData::gemsToDisplay != shown) rises.push_back(ShopData::gemsToDisplay - shown);
            shown = ShopData::gemsToDisplay;
            mostFlying = std::max(mostFlying, FlyingGems());
        }
        return rises;
    }

    BattleFixture battle{"Test/Skirmish", CONTENT_ROOT};
    size_t mostFlying = 0;
};

TEST_F(RewardEffectTest, FiveGemsLandOneByOneOnAPausedScreen) {
    ShopData::GiveGems(5, "", true, "");
    ASSERT_NE(Running(), nullptr) << "the battle screen listens for rewards";
    EXPECT_FLOAT_EQ(ShopData::gemsToDisplay, 0) << "the shown balance waits for the gems";
    // 600 frames of 1/60 second allow ten seconds.
    const std::vector<float> rises = RisesUntilDone(600);
    EXPECT_EQ(Running(), nullptr) << "the effect ends when the fifth gem lands";
    ASSERT_EQ(rises.size(), 5u);
    // Five gems fly as five pictures, so each landing is worth 5 / 5 = 1.
    for (float rise : rises) EXPECT_FLOAT_EQ(rise, 1);
    EXPECT_FLOAT_EQ(ShopData::gemsToDisplay, 5);
    EXPECT_EQ(ShopData::gems, 5);
}

TEST_F(RewardEffectTest, AHundredGemsFlyAs32EachWorthTheirShare) {
    ShopData::GiveGems(100, "", true, "");
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Running()->gemsAvatarsToCollect, 32);
    // 100 gems over 32 pictures is 3.125 each, a value a float holds exactly.
    EXPECT_FLOAT_EQ(Running()->gemIncrementPerGem, 3.125f);
    RisesUntilDone(900);
    EXPECT_EQ(Running(), nullptr);
    EXPECT_FLOAT_EQ(ShopData::gemsToDisplay, 100) << "the counter ends at the granted value";
}

// The fault this mends: a huge reward used to make one picture per gem.
TEST_F(RewardEffectTest, AHugeRewardFliesAsAtMostTheCapAndStillArrivesWhole) {
    ShopData::GiveGems(900000, "", true, "");
    ASSERT_NE(Running(), nullptr);
    EXPECT_EQ(Running()->gemsAvatarsToCollect, GemRewardEffect::MAX_GEM_PICTURES);
    RisesUntilDone(60 * 40);
    EXPECT_EQ(Running(), nullptr);
    // RisesUntilDone samples the number in the air after each frame, so this bounds the busiest
    // moment seen and not only the planned count.
    EXPECT_LE(mostFlying, static_cast<size_t>(GemRewardEffect::MAX_GEM_PICTURES));
    EXPECT_GT(mostFlying, 30u) << "the gems were in the air together";
    // The 900000 gems are shared among at most 450 pictures, 2000 gems each. The total is far
    // below 2^24, so the cast to float loses nothing.
    EXPECT_FLOAT_EQ(ShopData::gemsToDisplay, static_cast<float>(ShopData::gems));
    EXPECT_EQ(ShopData::gems, 900000);
}

TEST_F(RewardEffectTest, NoGemsEndAtOnceWritingTheEndValue) {
    engine::GameObject& counter = battle.engine.world().Create("Counter");
    counter.tag = GemRewardEffect::GEMS_TEXT_TAG;
    engine::Text& text = counter.AddComponent<engine::Text>();
    // Raises the event directly with equal ends, so there is nothing to fly. The effect must still
    // find the text by its tag and write 7 before it goes.
    ShopData::gemRewardStarted.Invoke(7, 7, std::nullopt);
    ASSERT_NE(Running(), nullptr);
    Frame();
    EXPECT_EQ(Running(), nullptr);
    EXPECT_EQ(text.text(), "7");
}

TEST_F(RewardEffectTest, TheWinScreenCounterCountsUpAsTheGemsLand) {
    battle.Start();
    battle.game->gemReward = 20;
    // The balance is raised without an effect first, and the event is then raised by hand with the
    // range 0 to 20, so the screen counts the reward and not the balance.
    ShopData::GiveGems(20, "", false, "");
    battle.game->view->HideAllMenus();
    battle.game->view->ShowEnd(BattleView::EndScreen::WIN);
    ShopData::gemRewardStarted.Invoke(0, 20, std::nullopt);
    EXPECT_EQ(HudWinScreen::ShownReward(), 0);
    int last = 0;
    bool sawBetween = false;
    for (int i = 0; i < 600 && Running(); ++i) {
        Frame();
        const int shown = HudWinScreen::ShownReward();
        EXPECT_GE(shown, last) << "the counter never goes down";
        // Requires a value strictly between 0 and 20, since a counter that jumped straight to the
        // end would also pass the check that it never goes down.
        sawBetween = sawBetween || (shown > 0 && shown < 20);
        last = shown;
    }
    EXPECT_TRUE(sawBetween);
    EXPECT_EQ(HudWinScreen::ShownReward(), 20);
}

TEST_F(RewardEffectTest, AGivenItemFliesAndGoes) {
    ShopData::GiveItem(ShopData::Item::OSSILAR_RAIN, 1, true);
    ASSERT_EQ(battle.engine.world().FindObjectsOfType<ItemRewardEffect>().size(), 1u);
    for (int i = 0; i < 60 * 5; ++i) Frame();
    EXPECT_TRUE(battle.engine.world().FindObjectsOfType<ItemRewardEffect>().empty());
}

TEST(RewardFlightTest, ABoughtItemFliesTwiceAsFast) {
    RewardFlight given, bought;
    given.Launch({0, 0}, 4, 5, 0);
    // Copied after the launch, because a second Launch would draw another velocity and the two
    // flights could not be compared.
    bought = given;
    for (RewardFlight* flight : {&given, &bought}) flight->Step(0.01f, true, 1);  // a delay of 0 waits a frame
    EXPECT_FLOAT_EQ(given.t, 0);
    for (int i = 0; i < 30; ++i) {
        given.Step(0.02f, true, 1);
        bought.Step(0.02f, true, 2);
    }
    // Both flights took the same 30 steps and differ only in the last argument, 1 against 2. The
    // tolerance covers the rounding of the repeated additions.
    EXPECT_NEAR(bought.t, 2 * given.t, 1e-5f);
}

// A reward shown during a battle must not change the battle's random sequence.
TEST(RewardFlightTest, DrawsNothingFromTheBattlesRandomSequence) {
    engine::Random::InitState(7);
    const uint64_t before = engine::Random::State();
    RewardFlight first, second;
    first.Launch({0, 0}, 4, 5, 0);
    second.Launch({0, 0}, 4, 5, 0);
    EXPECT_EQ(engine::Random::State(), before);
    EXPECT_NE(first.velocity.x, second.velocity.x) << "the effects' own sequence goes on";
}

TEST(RewardFlightTest, AStalledFrameMovesNothing) {
    RewardFlight flight;
    flight.Launch({0, 0}, 4, 5, 0.4f);
    // The step of 1.5 seconds is longer than the delay of 0.4, so a step that counted would have
    // used the delay up.
    flight.Step(1.5f, false, 1);
    EXPECT_FLOAT_EQ(flight.delay, 0.4f);
}

TEST(RewardFlightTest, BurstsThenLandsOnThePad) {
    RewardFlight flight;
    flight.Launch({0, 0}, 4, 5, 0);
    const engine::Vec2 pad{300, 200};
    // Sets the flight's clock by hand. At exactly SUCK_TIME the flight stands where the pull
    // towards the pad begins, and 1.5 seconds later it has arrived.
    flight.t = RewardFlight::SUCK_TIME;
    const engine::Vec2 burst = flight.PositionAt(pad);
    EXPECT_NEAR(burst.x, flight.startPositionForEase.x, 1e-3f);
    EXPECT_FALSE(flight.HasLanded(pad));
    flight.t = RewardFlight::SUCK_TIME + 1.5f;
    EXPECT_TRUE(flight.HasLanded(pad));
}

}  // namespace
