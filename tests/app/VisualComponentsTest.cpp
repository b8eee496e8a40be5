#include <gtest/gtest.h>

#include "app/core/TitleFadeIn.h"
#include "platform/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace {

// From alpha 0 and scale 0.5 to 1 over 2 s: halfway (1 s) it shows alpha 0.5 and scale 0.75,
// and past 2.2 s it changes nothing any more.
TEST(TitleFadeIn, FollowsItsSmoothstepAndStopsForGoodPastTheEnd) {
    engine::Engine engine;
    engine::GameObject& title = engine.world().Create("Title");
    title.AddComponent<engine::RectTransform>();
    auto& group = title.AddComponent<engine::CanvasGroup>();
    auto& fade = title.AddComponent<TitleFadeIn>();
    fade._canvasGroup = &group;
    fade._scalable = &title;
    fade._initialAlpha = 0;
    fade._initialScale = 0.5f;
    fade._maxScale = 1;
    fade._timeTillShown = 2;
    engine.RunFrames(1);
    EXPECT_NEAR(group.alpha, 0, 1e-3);
    engine.RunSeconds(1);
    EXPECT_NEAR(group.alpha, 0.5f, 0.03f);
    EXPECT_NEAR(title.transform().localScale.x, 0.75f, 0.02f);
    engine.RunSeconds(1.3f);
    group.alpha = 0.2f;
    title.transform().localScale = {3, 3, 1};
    engine.RunSeconds(0.5f);
    EXPECT_EQ(group.alpha, 0.2f) << "stopped for good";
    EXPECT_EQ(title.transform().localScale.x, 3);
}

TEST(TitleFadeIn, SmoothStepIsClampedToItsEnds) {
    EXPECT_EQ(TitleFadeIn::SmoothStep(-1), 0);
    EXPECT_EQ(TitleFadeIn::SmoothStep(0.5f), 0.5f);
    EXPECT_EQ(TitleFadeIn::SmoothStep(2), 1);
}

}  // namespace
