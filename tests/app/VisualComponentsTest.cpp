/*
 * Drives the cosmetic components in small engines of their own and checks what they leave behind:
 * alpha, scale, texture offset, animation time, the active flag. A test that needs a world creates
 * an object, gives it what the component works on (a renderer, a canvas group, an animator), adds
 * the component, sets its fields and runs frames before it looks. Values read in the middle of a
 * movement are compared with a tolerance, because time advances in whole frames. The random
 * sequence and the time scale are static state outside the engine object, so the tests that depend
 * on them set them first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "../platform/skeleton/SkeletonTestRig.h"
#include "app/visuals/AnimationActions.h"
#include "app/visuals/AnimationTimeOffset.h"
#include "app/visuals/CloudMoveMaterial.h"
#include "app/visuals/CorrectDepth.h"
#include "app/visuals/CosmeticRandom.h"
#include "app/visuals/Destroyer.h"
#include "app/visuals/FadeIn.h"
#include "app/visuals/GotoRandomAndStop.h"
#include "app/visuals/SceletonGraphicRandomize.h"
#include "app/visuals/Follow.h"
#include "app/visuals/SetInActiveAfterTime.h"
#include "app/visuals/SetInActiveAfterTimeOnDemand.h"
#include "app/visuals/SkeletonAnimationRandomator.h"
#include "app/visuals/SunSetAnimator.h"
#include "app/visuals/TitleFadeIn.h"
#include "battle_ui/FadeOutIn.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/scene/SkeletonAnimation.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/Skin.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/ui/Animator.h"
#include "platform/ui/AnimatorController.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SkeletonGraphic.h"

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
    // The curve is steepest halfway, with slope 1.5: one frame of 1/60 s more or less is 1/120 of
    // the fade and moves alpha by about 0.0125, which the tolerance of 0.03 absorbs.
    engine.RunSeconds(1);
    EXPECT_NEAR(group.alpha, 0.5f, 0.03f);
    EXPECT_NEAR(title.transform().localScale.x, 0.75f, 0.02f);
    engine.RunSeconds(1.3f);
    // By now about 2.3 s have run. Neither value is one the fade ends on (alpha 1, scale 1), so a
    // component still writing would overwrite both within the next half second.
    group.alpha = 0.2f;
    title.transform().localScale = {3, 3, 1};
    engine.RunSeconds(0.5f);
    EXPECT_EQ(group.alpha, 0.2f) << "stopped for good";
    EXPECT_EQ(title.transform().localScale.x, 3);
}

// Needs no engine, as the curve is a static function. Inputs outside 0..1 stick to the nearer end,
// and 3t² − 2t³ at 0.5 is 0.75 − 0.25, exactly 0.5.
TEST(TitleFadeIn, SmoothStepIsClampedToItsEnds) {
    EXPECT_EQ(TitleFadeIn::SmoothStep(-1), 0);
    EXPECT_EQ(TitleFadeIn::SmoothStep(0.5f), 0.5f);
    EXPECT_EQ(TitleFadeIn::SmoothStep(2), 1);
}

// At 0.1 a second an offset of 0.95 comes round to 0.05 after one second, and the offset the
// picture had is back when the drifting stops.
TEST(CloudMoveMaterial, WrapsTheOffsetAndPutsItBackWhenGone) {
    // The second argument is a distance, not a speed. 0.95 + 0.1 = 1.05 comes round to 0.05, and
    // 0.05 − 0.1 = −0.05 has to come round to 0.95, where a plain fmod would leave it negative.
    EXPECT_NEAR(CloudMoveMaterial::Wrapped(0.95f, 0.1f), 0.05f, 1e-5f);
    EXPECT_NEAR(CloudMoveMaterial::Wrapped(0.05f, -0.1f), 0.95f, 1e-5f) << "a cloud drifting right wraps too";
    engine::Engine engine;
    engine::GameObject& sky = engine.world().Create("Clouds");
    auto& picture = sky.AddComponent<engine::SpriteRenderer>();
    // The height is not 0, so the later check shows that the drift touches x alone.
    picture.textureOffset = {0.95f, 0.3f};
    sky.AddComponent<CloudMoveMaterial>();
    engine.RunFrames(1);
    EXPECT_TRUE(picture.textureRepeat) << "a wrapped texture must repeat past its edge";
    engine.RunSeconds(1);
    EXPECT_NEAR(picture.textureOffset.x, 0.05f, 0.01f);
    EXPECT_EQ(picture.textureOffset.y, 0.3f);
    // Only the component is destroyed. The picture stays alive to be read, and the next frame
    // gives the removal time to take effect.
    engine.world().Destroy(*sky.GetComponent<CloudMoveMaterial>());
    engine.RunFrames(1);
    EXPECT_EQ(picture.textureOffset.x, 0.95f);
}

// The sky's gradient slides and stretches over the sunset and then stays.
TEST(SunSetAnimator, MovesTheTextureAlongTheSunsetAndStopsAtItsEnd) {
    engine::Engine engine;
    engine::GameObject& sky = engine.world().Create("Sky");
    auto& picture = sky.AddComponent<engine::SpriteRenderer>();
    auto& sunset = sky.AddComponent<SunSetAnimator>();
    sunset.animationLengthInSeconds = 2;
    sunset.initialOffsetY = 0;
    sunset.goalOffsetY = 0.5f;
    sunset.initialYScale = 1;
    sunset.goalYScale = 0.5f;
    // One second of two is halfway: the offset is 0 + 0.5 × 0.5 = 0.25 and the scale 1 − 0.5 × 0.5
    // = 0.75. The x parts are constants of the component and take no part in the movement.
    engine.RunSeconds(1);
    EXPECT_NEAR(picture.textureOffset.y, 0.25f, 0.01f);
    EXPECT_NEAR(picture.textureScale.y, 0.75f, 0.01f);
    EXPECT_EQ(picture.textureOffset.x, SunSetAnimator::OFFSET_X);
    EXPECT_EQ(picture.textureScale.x, SunSetAnimator::SCALE_X);
    // Four seconds in all, twice the length. Without a stop at the goal the offset would have run
    // on to 1, so the values can be compared exactly.
    engine.RunSeconds(3);
    EXPECT_EQ(picture.textureOffset.y, 0.5f);
    EXPECT_EQ(picture.textureScale.y, 0.5f);
}

// The running sums are 1 and 4. Draws of 0 and 0.999 lie below the first sum; a draw of 1 does
// not, and goes on to "Look". A draw of 4 equals the total, so no sum passes it, and the last
// animation is taken rather than none.
TEST(SkeletonAnimationRandomator, PicksTheFirstAnimationWhoseRunningSumPassesTheDraw) {
    const std::vector<SkeletonAnimationRandomator::WeightedAnimation> animations{{"Idle", 1}, {"Look", 3}};
    EXPECT_EQ(SkeletonAnimationRandomator::Pick(animations, 0), "Idle");
    EXPECT_EQ(SkeletonAnimationRandomator::Pick(animations, 0.999f), "Idle");
    EXPECT_EQ(SkeletonAnimationRandomator::Pick(animations, 1), "Look") << "a sum equal to the draw does not pass it";
    EXPECT_EQ(SkeletonAnimationRandomator::Pick(animations, 4), "Look");
}

// A figure in the world with two short animations weighted 1 and 3: each completion draws the
// next, the second comes three times as often, every speed is within 0.8..1.05, and the game's
// own sequence is not touched by any of it.
TEST(SkeletonAnimationRandomator, PlaysByWeightAtARandomSpeedWithoutTouchingTheGamesSequence) {
    engine::Engine engine;
    std::shared_ptr<engine::SkeletonData> rig = engine::test::MakeArmRig();
    // At 0.05 s and a speed near 1 an animation ends every three or four frames, so two minutes
    // give well over 1500 draws, enough for the shares to settle.
    engine::test::AddBoneAnimation(*rig, "Idle", 0.05f, {engine::test::Rotate(*rig, "root", {{0, {0, 0}}})});
    engine::test::AddBoneAnimation(*rig, "Look", 0.05f, {engine::test::Rotate(*rig, "root", {{0, {10, 0}}})});
    engine::GameObject& figure = engine.world().Create("Figure");
    auto& skeleton = figure.AddComponent<engine::SkeletonAnimation>();
    skeleton.SetSkeletonData(rig);
    skeleton.animationName = "Idle";
    auto& randomator = figure.AddComponent<SkeletonAnimationRandomator>();
    randomator.animations = {{"Idle", 1}, {"Look", 3}};
    engine::Random::InitState(7);
    // A snapshot of the game's sequence. The comparison at the end is exact, so a single draw
    // taken from it during the two minutes would show.
    const uint64_t game = engine::Random::State();
    std::map<std::string, int> played;
    // Both start outside the allowed speeds on the far side, so the first animation to start
    // replaces them.
    float slowest = 2, fastest = 0;
    // The listener is hooked up after this frame, so whatever starts within it is not counted.
    engine.RunFrames(1);
    skeleton.state().listeners.onStart = [&](engine::TrackEntry& entry) {
        ++played[entry.AnimationName()];
        slowest = std::min(slowest, skeleton.timeScale);
        fastest = std::max(fastest, skeleton.timeScale);
    };
    engine.RunSeconds(120);
    const int total = played["Idle"] + played["Look"];
    ASSERT_GT(total, 1500);
    // "Look" should come up 3 / (1 + 3) = 0.75 of the time. With 1500 draws the standard deviation
    // of that share is about 0.011, so 0.04 leaves more than three of them.
    EXPECT_NEAR(static_cast<float>(played["Look"]) / total, 0.75f, 0.04f);
    EXPECT_GE(slowest, SkeletonAnimationRandomator::WORLD_MIN_SPEED);
    EXPECT_LE(fastest, SkeletonAnimationRandomator::MAX_SPEED);
    // The two bounds above would also hold for a speed that stays at 1; this one fails unless slow
    // speeds are really drawn.
    EXPECT_LT(slowest, 0.85f) << "the speeds spread over their range";
    EXPECT_EQ(engine::Random::State(), game);
}

// The same on a menu's figure (a skeleton picture on a canvas), at a picture's speeds.
TEST(SkeletonAnimationRandomator, AFigureOnACanvasIdlesByWeightAtAPicturesSpeed) {
    engine::Engine engine;
    std::shared_ptr<engine::SkeletonData> rig = engine::test::MakeArmRig();
    engine::test::AddBoneAnimation(*rig, "Idle", 0.05f, {engine::test::Rotate(*rig, "root", {{0, {0, 0}}})});
    engine::test::AddBoneAnimation(*rig, "Look", 0.05f, {engine::test::Rotate(*rig, "root", {{0, {10, 0}}})});
    engine::GameObject& figure = engine.world().Create("Figure");
    figure.AddComponent<engine::RectTransform>();
    auto& picture = figure.AddComponent<engine::SkeletonGraphic>();
    picture.SetSkeletonData(rig);
    picture.animationName = "Idle";
    figure.AddComponent<SkeletonAnimationRandomator>().animations = {{"Idle", 1}, {"Look", 3}};
    std::map<std::string, int> played;
    float slowest = 2, fastest = 0;
    engine.RunFrames(1);
    picture.state().listeners.onStart = [&](engine::TrackEntry& entry) {
        ++played[entry.AnimationName()];
        slowest = std::min(slowest, picture.timeScale);
        fastest = std::max(fastest, picture.timeScale);
    };
    engine.RunSeconds(60);
    ASSERT_GT(played["Idle"] + played["Look"], 500);
    // Three to one is expected. Asking for more than two to one leaves room for chance, as half
    // the time gives about half the draws.
    EXPECT_GT(played["Look"], 2 * played["Idle"]);
    // A picture has a lower limit of its own but shares the upper one with figures in the world.
    EXPECT_GE(slowest, SkeletonAnimationRandomator::PICTURE_MIN_SPEED);
    EXPECT_LE(fastest, SkeletonAnimationRandomator::MAX_SPEED);
}

TEST(CosmeticRandom, DrawsLeaveTheGamesSequenceWhereItWas) {
    engine::Random::InitState(3);
    // The first value that follows seed 3. The same seed is set again below, so the hundred
    // cosmetic draws fall between seeding and drawing, and one that reached the game's sequence
    // would shift the value.
    const float expected = [] {
        engine::Random::InitState(3);
        return engine::Random::Value();
    }();
    engine::Random::InitState(3);
    for (int i = 0; i < 100; ++i) CosmeticRandom::Range(0, 9);
    EXPECT_EQ(engine::Random::Value(), expected);
}

// sin(frame time × 1000 / 400) a frame: nearly 0.75 after 0.3 s, whole by 0.45 s, from 0 again
// each time the panel is shown.
TEST(FadeIn, FadesInOverItsDurationEachTimeItIsShown) {
    engine::Engine engine;
    engine::GameObject& panel = engine.world().Create("Panel");
    panel.AddComponent<engine::RectTransform>();
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    panel.AddComponent<FadeIn>();
    // A frame adds sin(16.7 / 400), about 0.0417: 18 frames make 0.75 and 25 pass 1. After the 27
    // frames of 0.45 s alpha must be exactly 1, so the sum has to be capped.
    engine.RunSeconds(0.3f);
    EXPECT_NEAR(group.alpha, 0.75f, 0.05f);
    engine.RunSeconds(0.15f);
    EXPECT_EQ(group.alpha, 1);
    panel.SetActive(false);
    // No frame runs before the check, so alpha has to be reset at the moment the panel is shown.
    // Left to the next update, the old full panel could still be seen first.
    panel.SetActive(true);
    EXPECT_EQ(group.alpha, 0);
}

// Darkened 3 % of the way a step, then cleared 2 % a frame once told to go: still there after
// 3 s (0.98^180 = 0.026), gone by 4.5 s (below 0.01 from frame 228).
TEST(FadeOutIn, DarkensStepByStepThenClearsAndRemovesItself) {
    engine::Engine engine;
    engine::GameObject& cover = engine.world().Create("Cover");
    cover.AddComponent<engine::RectTransform>();
    auto& group = cover.AddComponent<engine::CanvasGroup>();
    group.alpha = 0;
    auto& fade = cover.AddComponent<FadeOutIn>();
    // A call covers 3 % of what is still clear. Ten calls leave 0.97^10, about 0.74, so alpha is
    // near 0.26, and the frames that follow must not clear it, since nothing has told it to go.
    for (int step = 0; step < 10; ++step) fade.FadeIn();
    engine.RunFrames(10);
    EXPECT_NEAR(group.alpha, 1 - std::pow(0.97f, 10), 0.03f);
    // Set to full by hand, so that alpha after n frames of clearing is simply 0.98^n, however dark
    // the steps above had made it.
    group.alpha = 1;
    fade.StartFadeOut();
    engine.RunSeconds(3);
    // Fatal on failure because `group` belongs to the cover: if the object were already gone, the
    // next line would read a destroyed component.
    ASSERT_NE(engine.world().Find("Cover"), nullptr);
    EXPECT_NEAR(group.alpha, 0.026f, 0.005f);
    engine.RunSeconds(1.5f);
    EXPECT_EQ(engine.world().Find("Cover"), nullptr);
}

// Hidden after its seconds of game time; a paused game holds the count.
TEST(SetInActiveAfterTime, HidesAfterItsSecondsOfGameTime) {
    engine::Engine engine;
    engine::GameObject& flash = engine.world().Create("Flash");
    // Hidden while the component is added, so its wait is set before showing the object starts the
    // count.
    flash.SetActive(false);
    flash.AddComponent<SetInActiveAfterTime>().secondsToWait = 1.5f;
    flash.SetActive(true);
    engine.RunSeconds(1);
    // Game time runs 1 s, then 0 s through the two paused seconds, then 0.4 s: 1.4 s in all, short
    // of 1.5. The last 0.2 s brings it to 1.6.
    engine::Time::SetTimeScale(0);
    engine.RunSeconds(2);
    EXPECT_TRUE(flash.activeSelf()) << "paused";
    engine::Time::SetTimeScale(1);
    engine.RunSeconds(0.4f);
    EXPECT_TRUE(flash.activeSelf());
    engine.RunSeconds(0.2f);
    EXPECT_FALSE(flash.activeSelf());
}

// The object is visible for 2 s, four times the wait, and stays so because nobody has started the
// timer. From StartTimer on, 0.4 s is too short and 0.6 s is enough.
TEST(SetInActiveAfterTimeOnDemand, CountsOnlyFromStartTimer) {
    engine::Engine engine;
    engine::GameObject& trail = engine.world().Create("Trail");
    auto& timer = trail.AddComponent<SetInActiveAfterTimeOnDemand>();
    timer.secondsToWait = 0.5f;
    engine.RunSeconds(2);
    EXPECT_TRUE(trail.activeSelf());
    timer.StartTimer();
    engine.RunSeconds(0.4f);
    EXPECT_TRUE(trail.activeSelf());
    engine.RunSeconds(0.2f);
    EXPECT_FALSE(trail.activeSelf());
}

TEST(CorrectDepth, TakesTheDepthOfItsTargetsHeightOrElseItsOwn) {
    engine::Engine engine;
    engine::GameObject& unit = engine.world().Create("Unit");
    unit.transform().localPosition = {2, -3.5f, 0};
    engine::GameObject& shadow = engine.world().Create("Shadow");
    // The depth of 9 is wrong on purpose: without a target the first frame must replace it with
    // the shadow's own height, −1.
    shadow.transform().localPosition = {1, -1, 9};
    auto& depth = shadow.AddComponent<CorrectDepth>();
    engine.RunFrames(1);
    EXPECT_EQ(shadow.transform().position().z, -1);
    // Given only after a frame has run, so the depth has to be worked out again later and not just
    // once at the start.
    depth.target = &unit;
    engine.RunFrames(1);
    EXPECT_EQ(shadow.transform().position().z, -3.5f);
}

TEST(Follow, SitsOnItsTargetAndGoesWithIt) {
    engine::Engine engine;
    engine::GameObject& unit = engine.world().Create("Unit");
    unit.transform().localPosition = {4, -3, -3};
    engine::GameObject& spark = engine.world().Create("Spark");
    spark.transform().localPosition = {-7, 1, 0};
    // The spark's own place (−7, 1) must be given up: kept as an offset from the unit, it would
    // put x at 6 − 7 = −1 below. No frame runs here, so the move is at once and the parent link
    // alone carries the spark along.
    spark.AddComponent<Follow>().SetTarget(unit);
    EXPECT_EQ(spark.parent(), &unit);
    unit.transform().localPosition.x = 6;
    EXPECT_EQ(spark.transform().position2D().x, 6);
    EXPECT_EQ(spark.transform().position2D().y, -3);
}

// An animator that idles, and has a short "Wave" whose event at 0.2 s is `event`.
engine::Animator& AddAnimator(engine::GameObject& object, const std::string& event = "") {
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorState idle{"Idle", 1, true, {}, {}};
    engine::AnimatorState wave{"Wave", 0.5f, false, {}, {}};
    if (!event.empty()) wave.events.push_back({0.2f, event});
    // "Idle" comes first, and the tests expect it to be the current state before anything is
    // played.
    controller->states = {idle, wave};
    auto& animator = object.AddComponent<engine::Animator>();
    // Switched off while the controller is put in, so that when the animator is enabled for good
    // its states are already there.
    animator.SetEnabled(false);
    animator.controller = controller;
    animator.SetEnabled(true);
    return animator;
}

TEST(Destroyer, HidesOrRemovesItsObjectWhenItsAnimationSaysSo) {
    engine::Engine engine;
    engine::GameObject& hidden = engine.world().Create("Hidden");
    AddAnimator(hidden, Destroyer::DEACTIVATE_EVENT);
    hidden.AddComponent<Destroyer>();
    engine::GameObject& removed = engine.world().Create("Removed");
    AddAnimator(removed, Destroyer::DESTROY_EVENT);
    removed.AddComponent<Destroyer>();
    engine.RunFrames(1);
    hidden.GetComponent<engine::Animator>()->Play("Wave");
    removed.GetComponent<engine::Animator>()->Play("Wave");
    // The event sits at 0.2 s of "Wave": at 0.1 s neither object may have changed, at 0.3 s both
    // must have.
    engine.RunSeconds(0.1f);
    EXPECT_TRUE(hidden.activeSelf());
    engine.RunSeconds(0.2f);
    EXPECT_FALSE(hidden.activeSelf());
    // Looked up by name, since a reference to the removed object would no longer be valid. The
    // hidden one still exists and can be asked directly.
    EXPECT_EQ(engine.world().Find("Removed"), nullptr);
}

TEST(AnimationActions, RunsEveryActionNamedByTheAnimationsEventAndNoOther) {
    engine::Engine engine;
    engine::GameObject& figure = engine.world().Create("Figure");
    engine::Animator& animator = AddAnimator(figure, "Cheer");
    auto& actions = figure.AddComponent<AnimationActions>();
    int cheers = 0, others = 0;
    actions.events.resize(3);
    actions.events[0].name = "Cheer";
    actions.events[0].actionEvent.AddListener([&] { ++cheers; });
    actions.events[1].name = "Cheer";
    actions.events[1].actionEvent.AddListener([&] { ++cheers; });
    actions.events[2].name = "Boo";
    actions.events[2].actionEvent.AddListener([&] { ++others; });
    engine.RunFrames(1);
    animator.Play("Wave");
    // Long enough to pass the event at 0.2 s. Two entries share its name and both must run, giving
    // 2, while "Boo" stays at 0.
    engine.RunSeconds(0.4f);
    EXPECT_EQ(cheers, 2);
    EXPECT_EQ(others, 0);
}

// Held still for its wait (1 s here, no random part), then "Wave" from its start, and again
// after each new wait.
TEST(AnimationTimeOffset, HoldsThenPlaysItsAnimationAfterEachWait) {
    engine::Engine engine;
    engine::GameObject& figure = engine.world().Create("Figure");
    // Inactive until the animation and the wait are set, so that the first wait already uses them.
    figure.SetActive(false);
    engine::Animator& animator = AddAnimator(figure);
    auto& offset = figure.AddComponent<AnimationTimeOffset>();
    offset.animation = "Wave";
    offset.constantPeriodToWaitFor = 1;
    figure.SetActive(true);
    engine.RunSeconds(0.9f);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_EQ(animator.StateTime(), 0) << "held still";
    // At 1.2 s the wait of 1 s is over and "Wave" is about 0.2 s in.
    engine.RunSeconds(0.3f);
    EXPECT_EQ(animator.CurrentState(), "Wave");
    EXPECT_GT(animator.StateTime(), 0.1f);
    engine.RunSeconds(0.4f);
    // Put on by hand at 1.6 s, so that finding "Wave" again proves a second play. The second wait
    // runs from the first play at about 1 s and ends near 2 s, which leaves "Wave" about 0.1 s in
    // when it is checked at 2.1 s.
    animator.Play("Idle");
    engine.RunSeconds(0.5f);
    EXPECT_EQ(animator.CurrentState(), "Wave") << "played again after the second wait";
    EXPECT_LT(animator.StateTime(), 0.2f);
}

// 900 pictures over one rig that has every look's skin and animation: each of the nine looks
// comes up about a ninth of the time, with its own animation playing in a loop.
TEST(SceletonGraphicRandomize, ShowsEachOfTheNineLooksAboutAsOften) {
    engine::Engine engine;
    std::shared_ptr<engine::SkeletonData> rig = engine::test::MakeArmRig();
    for (const SceletonGraphicRandomize::Look& look : SceletonGraphicRandomize::LOOKS) {
        engine::test::AddAttachment(*rig, look.skin, "body", "body");
        // Looks may share an animation, so it is added to the rig only if it is not there yet.
        if (!rig->FindAnimation(look.animation))
            engine::test::AddBoneAnimation(*rig, look.animation, 1, {engine::test::Rotate(*rig, "root", {{0, {5, 0}}})});
    }
    std::vector<engine::SkeletonAnimation*> pictures;
    for (int i = 0; i < 900; ++i) {
        engine::GameObject& picture = engine.world().Create("Picture");
        auto& skeleton = picture.AddComponent<engine::SkeletonAnimation>();
        skeleton.SetSkeletonData(rig);
        picture.AddComponent<SceletonGraphicRandomize>();
        pictures.push_back(&skeleton);
    }
    engine.RunFrames(1);
    std::map<std::string, int> shown;
    for (engine::SkeletonAnimation* skeleton : pictures) {
        const engine::TrackEntry* entry = skeleton->state().GetCurrent(0);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->Loop());
        // Counted by skin and animation together: a skin shown with another look's animation gets
        // a key of its own and upsets the number of keys checked below.
        ++shown[skeleton->skeleton().GetSkin().Name() + " " + entry->AnimationName()];
    }
    ASSERT_EQ(shown.size(), SceletonGraphicRandomize::LOOKS.size());
    // 900 / 9 = 100 of each, with a standard deviation of about 9.4, so 35 allows for more than
    // three of them.
    for (const auto& [look, count] : shown) EXPECT_NEAR(count, 100, 35) << look;
}

TEST(GotoRandomAndStop, FreezesEachCopyAtItsOwnPointOfTheAnimation) {
    engine::Engine engine;
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < 20; ++i) {
        engine::GameObject& figure = engine.world().Create("Figure");
        animators.push_back(&AddAnimator(figure));
        figure.AddComponent<GotoRandomAndStop>();
    }
    engine.RunFrames(1);
    // Read once the first frame has chosen the points. A second later the value must be exactly
    // the same, which an animation still running, however slowly, would not give.
    const float first = animators[0]->StateTime();
    engine.RunSeconds(1);
    bool differ = false;
    for (engine::Animator* animator : animators) {
        EXPECT_EQ(animator->speed, 0);
        EXPECT_GE(animator->StateTime(), 0);
        EXPECT_LT(animator->StateTime(), 1);
        // One copy that differs from the first is enough, because two random points may happen to
        // coincide.
        differ = differ || animator->StateTime() != first;
    }
    EXPECT_EQ(animators[0]->StateTime(), first) << "frozen";
    EXPECT_TRUE(differ);
}

}  // namespace
