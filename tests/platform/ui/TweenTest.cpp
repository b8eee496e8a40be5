/*
 * Checks the easing curves as plain functions and the tweens that use them over time. Curve tests
 * evaluate chosen points; tween tests start a tween on an owner element, run frames and look at
 * the values it delivered and at the completion count. Expected values rest on a frame of 1/60 s:
 * 30 frames of a one-second linear tween from 10 to 20 give 15. The values list and the counter
 * belong to the fixture, so they start empty in each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "UiTestSupport.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Tween.h"

namespace engine {
namespace {

// One case per entry of Easing::NAMES; the first part of the pair names the case and the second is
// the curve.
class EasingEnds : public ::testing::TestWithParam<std::pair<std::string_view, Ease>> {};

TEST_P(EasingEnds, StartAtZeroEndAtOneAndClamp) {
    const Ease ease = GetParam().second;
    EXPECT_EQ(Easing::Evaluate(ease, 0), 0);
    EXPECT_EQ(Easing::Evaluate(ease, 1), 1);
    EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0);
    EXPECT_EQ(Easing::Evaluate(ease, 2), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryCurve, EasingEnds, ::testing::ValuesIn(Easing::NAMES),
                         [](const auto& info) { return std::string(info.param.first); });

TEST(EasingTest, CurvesHaveTheirShapes) {
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::LINEAR, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::IN_QUAD, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OUT_QUAD, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::IN_OUT_QUAD, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::IN_OUT_CUBIC, 0.5f), 0.5f);
    // Smooth step is t * t * (3 - 2t), here 0.0625 * 2.5 = 0.15625.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::SMOOTH_STEP, 0.25f), 0.15625f);
    float backPeak = 0, elasticPeak = 0, inBackLow = 0;
    // Samples 0.01 to 0.99, leaving out the ends, where the curves are pinned to 0 and 1 and no
    // overshoot could show.
    for (int i = 1; i < 100; ++i) {
        const float t = static_cast<float>(i) / 100;
        backPeak = std::max(backPeak, Easing::Evaluate(Ease::OUT_BACK, t));
        elasticPeak = std::max(elasticPeak, Easing::Evaluate(Ease::OUT_ELASTIC, t));
        inBackLow = std::min(inBackLow, Easing::Evaluate(Ease::IN_BACK, t));
        EXPECT_LE(Easing::Evaluate(Ease::OUT_BOUNCE, t), 1.0f);
    }
    EXPECT_GT(backPeak, 1.05f) << "out-back overshoots";
    EXPECT_GT(elasticPeak, 1.2f);
    EXPECT_LT(inBackLow, -0.05f) << "in-back pulls back first";
}

class TweenTest : public uitest::UiTest {
protected:
    // The element is made while the fixture is constructed, after its base class, so root() can
    // already be used.
    RectTransform& owner = Element(root(), "Panel", {0, 0, 100, 100});
    std::vector<float> values;
    int completed = 0;
    TweenSettings Linear(float duration, Clock clock = Clock::GAME) {
        TweenSettings s;
        s.duration = duration;
        s.ease = Ease::LINEAR;
        s.clock = clock;
        s.onComplete = [this] { ++completed; };
        return s;
    }
    RoutineHandle Run(TweenSettings settings) {
        return Tween::To(owner, 10.0f, 20.0f, std::move(settings), [this](float v) { values.push_back(v); });
    }
};

TEST_F(TweenTest, RunsFromStartToEndAndCompletesOnce) {
    Run(Linear(1));
    ASSERT_EQ(values.size(), 1u);
    EXPECT_FLOAT_EQ(values[0], 10) << "the first value is applied at once";
    engine.RunFrames(30);
    EXPECT_NEAR(values.back(), 15, 1e-3f);
    EXPECT_EQ(completed, 0);
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(values.back(), 20);
    EXPECT_EQ(completed, 1);
    const size_t count = values.size();
    engine.RunFrames(10);
    EXPECT_EQ(values.size(), count);
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
}

TEST_F(TweenTest, WaitsOutItsDelay) {
    TweenSettings settings = Linear(0.5f);
    settings.delay = 0.5f;
    Run(std::move(settings));
    engine.RunFrames(29);
    EXPECT_TRUE(values.empty());
    engine.RunFrames(16);
    // 45 frames are 0.75 s: 0.5 s of delay and half of the 0.5 s run, so the value is midway at
    // 15.
    EXPECT_NEAR(values.back(), 15, 1e-3f);
}

TEST_F(TweenTest, GameTimeTweensHoldWhilePausedAndRealTimeOnesDoNot) {
    std::vector<float> real;
    Time::SetTimeScale(0);
    Run(Linear(0.5f));
    Tween::To(owner, 0.0f, 1.0f, Linear(0.5f, Clock::REAL), [&real](float v) { real.push_back(v); });
    // 40 frames are about 0.67 s, enough to finish a 0.5 s tween whose clock ignores the time
    // scale.
    engine.RunFrames(40);
    EXPECT_FLOAT_EQ(values.back(), 10);
    EXPECT_FLOAT_EQ(real.back(), 1);
    EXPECT_EQ(completed, 1);
    Time::SetTimeScale(1);
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(values.back(), 20);
    EXPECT_EQ(completed, 2);
}

TEST_F(TweenTest, CancelledOrOrphanedTweensStopWhereTheyAre) {
    RoutineHandle tween = Run(Linear(1));
    engine.RunFrames(10);
    Tween::Cancel(owner, tween);
    const size_t count = values.size();
    engine.RunFrames(60);
    EXPECT_EQ(values.size(), count);
    EXPECT_EQ(completed, 0);

    Run(Linear(1));
    engine.RunFrames(10);
    // Hiding the owner ends its tween with no Cancel, and the completion callback is not run.
    owner.gameObject().SetActive(false);
    engine.RunFrames(60);
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, MovesAPanelWithAnOvershoot) {
    owner.anchoredPosition = {0, -400};
    TweenSettings settings;
    settings.duration = 0.5f;
    settings.ease = Ease::OUT_BACK;
    Tween::AnchoredPosition(owner, {0, 0}, settings);
    float highest = -400;
    // The peak has to be tracked frame by frame, because the curve ends exactly on the target and
    // the overshoot is gone by then.
    for (int i = 0; i < 40; ++i) {
        engine.RunFrames(1);
        highest = std::max(highest, owner.anchoredPosition.y);
    }
    EXPECT_GT(highest, 10);
    EXPECT_EQ(owner.anchoredPosition, (Vec2{0, 0}));

    auto& group = owner.gameObject().AddComponent<CanvasGroup>();
    Tween::Alpha(group, 0, Linear(0.25f));
    engine.RunFrames(15);
    EXPECT_FLOAT_EQ(group.alpha, 0);
}

}  // namespace
}  // namespace engine
