/*
 * Drives an AnimationState through scripted tracks and checks what it reports and how it poses a
 * Skeleton. The fixture builds a fresh rig and its animations for each test; a test queues
 * entries, calls Update to move time and raise listener calls, then poses with Apply, or with
 * ApplyWhenRead, which leaves the work until a bone is read. Listener calls land as text in a
 * shared log, so counts and order can be compared. The later tests run one script twice, posed at
 * once and owed, or posed and rebuilt from the entries, and demand identical bones. Hooks have to
 * be in place before the first SetAnimation, or the start line is missed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../../CaseNames.h"
#include "SkeletonTestRig.h"
#include "platform/Log.h"
#include "platform/skeleton/AnimationState.h"

namespace engine {
namespace {

using test::MakeArmRig;
using test::RotationOffset;

// A rig with: "Swing" (1 s; events at 0, 0.25 and 0.5; root rotates 0 -> 100), "Hold"
// (0.5 s; root at 60, hand moved 1 in x), "Reach" (1 s; root at 20, lowerarm at 30) and
// "Block" (upperarm held at setup + 0).
class AnimationStateTest : public testing::Test {
protected:
    // Shared by the states and skeletons of one test. gtest builds a new fixture per test, so
    // animations that a test adds here don't leak into the next one.
    std::shared_ptr<SkeletonData> data = MakeArmRig();
    std::vector<std::string> log;

    AnimationStateTest() {
        const EventData* hit = data->FindEvent("Hit");
        // Root turns linearly by 100 over one second, so the expected angle is 100 times the
        // animation time: 0.25 s reads as 25. Event "a" sits exactly at 0 to cover the very start
        // of a loop.
        test::AddBoneAnimation(*data, "Swing", 1, {test::Rotate(*data, "root", {{0, {0, 0}}, {1, {100, 0}}})},
                               {{hit, 0, 0, 0, "a"}, {hit, 0.25f, 0, 0, "b"}, {hit, 0.5f, 0, 0, "c"}});
        // A single key makes the pose constant, so expected values don't depend on the time
        // played. Root is shared with "Reach" while the hand is keyed here and not there, which
        // lets a crossfade be checked for both kinds of property.
        test::AddBoneAnimation(*data, "Hold", 0.5f,
                               {test::Rotate(*data, "root", {{0, {60, 0}}}),
                                test::Translate(*data, "hand", {{0, {1, 0}}})});
        test::AddBoneAnimation(*data, "Reach", 1,
                               {test::Rotate(*data, "root", {{0, {20, 0}}}),
                                test::Rotate(*data, "lowerarm", {{0, {30, 0}}})});
        // Keys the root at offset 0, which is different from not keying it: on a higher track it
        // pulls the root back from 60 to 0.
        test::AddBoneAnimation(*data, "Block", 1, {test::Rotate(*data, "root", {{0, {0, 0}}})});
    }

    // Replaces the state-wide handlers. They capture the fixture, not the state, so two states
    // recorded in one test would write into the same log.
    void Record(AnimationState& state) {
        state.listeners.onStart = [this](TrackEntry& e) { log.push_back("start " + e.AnimationName()); };
        state.listeners.onComplete = [this](TrackEntry& e) { log.push_back("complete " + e.AnimationName()); };
        state.listeners.onEnd = [this](TrackEntry& e) { log.push_back("end " + e.AnimationName()); };
        state.listeners.onEvent = [this](TrackEntry&, const Event& event) {
            log.push_back("event " + event.Name() + " " + event.stringValue);
        };
    }

    // Matches whole lines, so "event Hit a" doesn't also count a line that merely contains it.
    long Count(const std::string& line) const { return std::count(log.begin(), log.end(), line); }
};

// Advances `total` seconds in steps of `delta` (the last step takes what is left).
void Advance(AnimationState& state, float total, float delta) {
    float done = 0;
    // The summed steps can miss the total by a rounding error; the tolerance keeps that remainder
    // from becoming one more tiny Update. A total of zero or less makes no Update at all.
    while (total - done > 1e-6f) {
        // A delta larger than what is left is cut down: 3.3 s at a delta of 2.5 gives steps of 2.5
        // and 0.8, and at a delta of 10 a single step of 3.3.
        float step = std::min(delta, total - done);
        state.Update(step);
        done += step;
    }
}

struct EventCase {
    bool loop;
    float delta;
};

class EventsFireOnce : public AnimationStateTest, public testing::WithParamInterface<EventCase> {};

TEST_P(EventsFireOnce, WhateverTheStepSize) {
    AnimationState state(data);
    Record(state);
    state.SetAnimation(0, "Swing", GetParam().loop);
    Skeleton skeleton(data);
    Advance(state, 3.3f, GetParam().delta);
    state.Apply(skeleton);  // posing raises nothing
    if (GetParam().loop) {
        // Loops start at 0, 1, 2 and 3: "a" and "b" four times, "c" three times (3.5 > 3.3).
        EXPECT_EQ(Count("event Hit a"), 4);
        EXPECT_EQ(Count("event Hit b"), 4);
        EXPECT_EQ(Count("event Hit c"), 3);
        // The loop ends at 1, 2 and 3 s are passed; the fourth loop is still running at 3.3 s.
        EXPECT_EQ(Count("complete Swing"), 3);
    } else {
        // The track time runs on to 3.3 s, well past the one second of the animation, and that
        // must not raise anything a second time.
        EXPECT_EQ(Count("event Hit a"), 1);
        EXPECT_EQ(Count("event Hit b"), 1);
        EXPECT_EQ(Count("event Hit c"), 1);
        EXPECT_EQ(Count("complete Swing"), 1);
    }
    EXPECT_EQ(Count("start Swing"), 1);
}

// Steps of 0.25 land exactly on the event times and the loop ends, where an event could be raised
// by both neighbouring steps or by neither. The steps of 2.5 and 10 put several loops into one
// Update.
INSTANTIATE_TEST_SUITE_P(Deltas, EventsFireOnce,
                         testing::Values(EventCase{true, 1 / 60.0f}, EventCase{true, 0.1f}, EventCase{true, 0.25f},
                                         EventCase{true, 0.3f}, EventCase{true, 1}, EventCase{true, 2.5f},
                                         EventCase{true, 10}, EventCase{false, 1 / 60.0f}, EventCase{false, 0.25f},
                                         EventCase{false, 2.5f}, EventCase{false, 10}),
                         [](const auto& info) {
                             // gtest needs a distinct name for each case of a suite, so the name
                             // is built from both fields that vary.
                             return casenames::CaseName(info.param.loop ? "Looping" : "Once", "Delta",
                                                        info.param.delta);
                         });

// A loop of about a millisecond (1/1024 s, its event halfway), played for an hour in one
// update or at the most time scale: each update raises at most MAX_LOOPS_PER_STEP loops.
TEST_F(AnimationStateTest, AStepAcrossManyLoopsRaisesABoundedNumberOfEvents) {
    const EventData* hit = data->FindEvent("Hit");
    test::AddBoneAnimation(*data, "Flicker", 1 / 1024.0f, {}, {{hit, 1 / 2048.0f, 0, 0, "f"}});
    AnimationState state(data);
    Record(state);
    TrackEntry* entry = state.SetAnimation(0, "Flicker", true);
    // 3600 s is 3,686,400 whole loops, and the half loop added ends exactly on the event. Both
    // parts are exact in a float, whose spacing near 3600 is 1/4096. The expected count is
    // therefore the capped loops plus one event from the unfinished last loop, which brings no
    // completion.
    state.Update(3600 + 1 / 2048.0f);  // the first loops, then the last one's event
    EXPECT_EQ(Count("event Hit f"), AnimationState::MAX_LOOPS_PER_STEP + 1);
    EXPECT_EQ(Count("complete Flicker"), AnimationState::MAX_LOOPS_PER_STEP);
    log.clear();
    entry->SetTimeScale(AnimationState::MAX_TIME_SCALE);
    for (int update = 0; update < 5; ++update) state.Update(1 / 60.0f);
    // An update can raise the capped number of loops and one more event from a loop it ends in,
    // hence the plus one. The next check makes sure that capping doesn't silence the events
    // altogether.
    EXPECT_LE(Count("event Hit f"), 5 * (AnimationState::MAX_LOOPS_PER_STEP + 1));
    EXPECT_GT(Count("event Hit f"), 0);
}

// A looping entry completes once per loop boundary a step reaches, counted from the whole loops
// before and after it: exactly on a boundary, far into a battle, and past 2^31 loops where every
// change of the time spans hundreds of loops (then bounded to MAX_LOOPS_PER_STEP). Hold has no
// events, Swing has some: both ways through the loops.
struct LoopCase {
    std::string name;
    const char* animation;
    float from, delta;
};
// gtest finds this by argument lookup and prints the name in failure messages, instead of dumping
// the bytes of the struct.
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class LoopCompletions : public AnimationStateTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(LoopCompletions, OnePerBoundaryReached) {
    const LoopCase& c = GetParam();
    AnimationState state(data);
    Record(state);
    TrackEntry* entry = state.SetAnimation(0, c.animation, true);
    // Jumping the track time raises no completions for the loops passed over, so what is counted
    // comes from the one Update that follows.
    entry->SetTrackTime(c.from);
    state.Update(c.delta);
    const double duration = entry->AnimationEnd();
    // Uses the track time actually reached, not from + delta, as a float may round the sum. At 3e9
    // the spacing is 256 s: adding 0.5 changes nothing and 0 completions are due, while adding
    // 1000 moves by 1024, or 2048 loops of 0.5 s, before the cap. Doubles keep the division itself
    // from losing whole loops.
    const double crossed = std::floor(static_cast<double>(entry->TrackTime()) / duration) -
                           std::floor(static_cast<double>(c.from) / duration);
    const long expected = static_cast<long>(std::min<double>(crossed, AnimationState::MAX_LOOPS_PER_STEP));
    EXPECT_EQ(Count("complete " + std::string(c.animation)), expected);
}

// A boundary belongs to the step that reaches it: 0.25 to 0.5 on "Hold" completes once, 0.5 to
// 0.75 not at all. The step from 1073741760 by 64 ends on 2^30 s, which is loop 2^31 and no longer
// fits a signed 32-bit loop counter.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, LoopCompletions,
    testing::Values(LoopCase{"WithinALoop", "Hold", 0.1f, 0.2f}, LoopCase{"EndingOnABoundary", "Hold", 0.25f, 0.25f},
                    LoopCase{"StartingOnABoundary", "Hold", 0.5f, 0.25f},
                    LoopCase{"AcrossTwoBoundaries", "Hold", 0.4f, 0.7f},
                    LoopCase{"WithEventsEndingOnABoundary", "Swing", 0.5f, 0.5f},
                    LoopCase{"WithEventsAcrossTwoBoundaries", "Swing", 0.9f, 1.2f},
                    LoopCase{"AMillionLoopsIn", "Hold", 524288.25f, 0.5f},
                    LoopCase{"JustBelowTwoToThe31Loops", "Hold", 1073741760.0f, 64},
                    LoopCase{"StillPastTwoToThe31Loops", "Hold", 3e9f, 0.5f},
                    LoopCase{"MovingPastTwoToThe31Loops", "Hold", 3e9f, 1000}),
    casenames::ByName);

TEST_F(AnimationStateTest, EventsAndCompletionsComeInTimeOrderAcrossAWrap) {
    AnimationState state(data);
    Record(state);
    state.SetAnimation(0, "Swing", true);
    state.Update(0.4f);
    log.clear();
    state.Update(0.9f);  // 0.4 -> 1.3
    // Event "a" of the new loop falls on the same instant as the end of the old one, at 1 s; the
    // completion has to come first.
    EXPECT_EQ(log, (std::vector<std::string>{"event Hit c", "complete Swing", "event Hit a", "event Hit b"}));
}

TEST_F(AnimationStateTest, EntryListenersRunBeforeTheStateListeners) {
    AnimationState state(data);
    Record(state);
    TrackEntry* entry = state.SetAnimation(0, "Swing", false);
    entry->listeners.onEvent = [this](TrackEntry&, const Event& event) {
        // std::to_string writes six decimals, so the first three characters of "0.000000" give
        // "0.0".
        log.push_back("entry " + event.Name() + " " + std::to_string(event.intValue) + " " +
                      std::to_string(event.floatValue).substr(0, 3));
    };
    state.Update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"start Swing", "entry Hit 0 0.0", "event Hit a"}));
}

TEST_F(AnimationStateTest, JumpingTheTrackTimeSkipsTheEventsPassedOver) {
    AnimationState state(data);
    Record(state);
    TrackEntry* entry = state.SetAnimation(0, "Swing", false);
    // The jump lands exactly on event "b", which still counts as ahead and is raised by the next
    // step. Event "a" at 0 lies behind the jump and is lost.
    entry->SetTrackTime(0.25f);
    state.Update(0.1f);
    EXPECT_EQ(Count("event Hit a"), 0);
    EXPECT_EQ(Count("event Hit b"), 1);
}

TEST_F(AnimationStateTest, LoopingEntryWrapsItsAnimationTime) {
    AnimationState state(data);
    TrackEntry* entry = state.SetAnimation(0, "Swing", true);
    Skeleton skeleton(data);
    state.Update(2.25f);
    state.Apply(skeleton);
    // Track time counts on across loops while animation time is wrapped: 2.25 s played is 0.25 s
    // into the third loop, and root stands at 25.
    EXPECT_FLOAT_EQ(entry->TrackTime(), 2.25f);
    EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.25f);
    EXPECT_FLOAT_EQ(entry->AnimationEnd(), 1);
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_NEAR(RotationOffset(skeleton, "root"), 25, 1e-3f);

    // The track time stays at 2.25; without looping it is held at the animation's end instead of
    // being wrapped, so the same entry now reads 1.
    entry->SetLoop(false);
    EXPECT_FLOAT_EQ(entry->AnimationTime(), 1);
}

// However the wrap is computed, the posed time is fmod's to the bit, at and beside loop ends and
// far into a long battle.
TEST_F(AnimationStateTest, LoopingAnimationTimeIsTheTrackTimeWrappedExactly) {
    const struct {
        const char* animation;
        float duration;
    } loops[] = {{"Loop0.7", 0.7f}, {"LoopThird", 1.0f / 3}, {"Loop1", 1.0f}, {"Loop2.9", 2.9f}, {"Loop0.01", 0.01f}};
    for (const auto& [animation, duration] : loops) {
        // Each duration gets its own animation and state, with a constant key, because the pose
        // plays no part here and AnimationTime alone is compared.
        test::AddBoneAnimation(*data, animation, duration, {test::Rotate(*data, "root", {{0, {0, 0}}})});
        AnimationState state(data);
        TrackEntry* entry = state.SetAnimation(0, animation, true);
        const float twice = 2 * duration;
        const struct {
            const char* name;
            float time;
        } boundaries[] = {
            {"start", 0},
            {"just before the first end", std::nextafter(duration, 0.0f)},
            {"the first end", duration},
            {"just after the first end", std::nextafter(duration, twice)},
            {"mid second loop", 1.5f * duration},
            {"just before the second end", std::nextafter(twice, 0.0f)},
            {"the second end", twice},
            {"just after the second end", std::nextafter(twice, 3 * twice)},
            {"a long battle in", 1000.1f},
        };
        std::vector<std::pair<std::string, float>> times;
        for (const auto& b : boundaries) times.emplace_back(b.name, b.time);
        // The two sweeps reach about 7.4 s and 27,400 s, with steps that don't line up with the
        // loop lengths. Together with the named times and the 497 loop ends below, each duration
        // is checked at 5500 times.
        for (int i = 0; i < 2000; ++i) times.emplace_back("sweep", static_cast<float>(i) * 0.0037f);
        for (int i = 0; i < 2000; ++i) times.emplace_back("long sweep", static_cast<float>(i) * 13.71f);
        for (int loops = 3; loops < 500; ++loops) {
            const float end = static_cast<float>(loops) * duration;
            for (const float near : {std::nextafter(end, 0.0f), end, std::nextafter(end, 2 * end)})
                times.emplace_back("near an end", near);
        }
        for (const auto& [name, time] : times) {
            SCOPED_TRACE(testing::Message() << name << ", " << time << " s of " << duration);
            entry->SetTrackTime(time);
            // Comparing the bits is stricter than comparing floats: EXPECT_FLOAT_EQ allows a few
            // units of rounding, and a plain float comparison takes 0 and -0 as equal.
            EXPECT_EQ(std::bit_cast<uint32_t>(entry->AnimationTime()), std::bit_cast<uint32_t>(std::fmod(time, duration)));
        }
    }
}

TEST_F(AnimationStateTest, QueuedEntryStartsAtTheEndAndKeepsTheOvershoot) {
    AnimationState state(data);
    Record(state);
    TrackEntry* swing = state.SetAnimation(0, "Swing", false);
    // A delay of 0 means the end of the entry before, so "Hold" is due at 1 s of "Swing".
    TrackEntry* hold = state.AddAnimation(0, "Hold", true, 0);
    EXPECT_EQ(swing->Next(), hold);
    state.Update(0.75f);
    EXPECT_EQ(state.GetCurrent(0), swing);
    // Swing's time goes from 0.75 to 1.25, and the 0.25 beyond its end is handed to "Hold". If the
    // overshoot were dropped, queued animations would fall behind by up to a step at each change.
    state.Update(0.5f);
    ASSERT_EQ(state.GetCurrent(0), hold);
    EXPECT_FLOAT_EQ(hold->TrackTime(), 0.25f);
    // The new entry's start comes before the old entry's end, although both are raised by the same
    // Update.
    EXPECT_EQ(log, (std::vector<std::string>{"start Swing", "event Hit a", "event Hit b", "event Hit c",
                                             "complete Swing", "start Hold", "end Swing"}));
}

struct DelayCase {
    bool firstLoops;
    float firstPlayed;  // track time of the first entry when the second is queued
    float delay;
    float startsAt;     // the first entry's track time when the second starts
};

class QueueDelay : public AnimationStateTest, public testing::WithParamInterface<DelayCase> {};

TEST_P(QueueDelay, CountsFromTheEndWhenNotPositive) {
    const DelayCase& c = GetParam();
    AnimationState state(data);
    TrackEntry* first = state.SetAnimation(0, "Swing", c.firstLoops);
    state.Update(c.firstPlayed);
    TrackEntry* second = state.AddAnimation(0, "Hold", false, c.delay);
    // Delay() returns the resolved start time, not the value passed in.
    EXPECT_FLOAT_EQ(second->Delay(), c.startsAt);
    // Stops 0.01 s short of the start to show that the first entry still plays. The following step
    // of 0.02 crosses the start and leaves 0.01 on the second.
    Advance(state, c.startsAt - c.firstPlayed - 0.01f, 0.05f);
    EXPECT_EQ(state.GetCurrent(0), first);
    state.Update(0.02f);
    EXPECT_EQ(state.GetCurrent(0), second);
    EXPECT_NEAR(second->TrackTime(), 0.01f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, QueueDelay,
                         testing::Values(DelayCase{false, 0.1f, 0, 1}, DelayCase{false, 0.1f, 0.3f, 0.3f},
                                         DelayCase{false, 0.1f, -0.25f, 0.75f}, DelayCase{true, 1.6f, 0, 2},
                                         DelayCase{true, 1.6f, 2.5f, 2.5f}, DelayCase{true, 0.5f, -0.2f, 0.8f}),
                         [](const auto& info) {
                             return casenames::CaseName(info.param.firstLoops ? "Looping" : "Once", "Played",
                                                        info.param.firstPlayed, "Delay", info.param.delay);
                         });

// With nothing playing, the added entry becomes the current one at once but stays silent and poses
// nothing until its delay is over. Code that reads GetCurrent can't take a non-null entry as a
// started one.
TEST_F(AnimationStateTest, AddingToAnEmptyTrackWaitsTheDelay) {
    AnimationState state(data);
    Record(state);
    Skeleton skeleton(data);
    TrackEntry* entry = state.AddAnimation(0, "Hold", false, 0.5f);
    state.Update(0.4f);
    state.Apply(skeleton);
    EXPECT_EQ(state.GetCurrent(0), entry);
    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(RotationOffset(skeleton, "root"), 0);
    state.Update(0.2f);
    state.Apply(skeleton);
    EXPECT_EQ(log, std::vector<std::string>{"start Hold"});
    // 0.4 + 0.2 passes the 0.5 delay by 0.1, which becomes the entry's own time.
    EXPECT_NEAR(entry->TrackTime(), 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(RotationOffset(skeleton, "root"), 60);
}

TEST_F(AnimationStateTest, OneLargeDeltaRunsThroughAWholeQueue) {
    AnimationState state(data);
    Record(state);
    state.SetAnimation(0, "Swing", false);
    state.AddAnimation(0, "Swing", false, 0);
    TrackEntry* last = state.AddAnimation(0, "Hold", true, 0);
    // Two handovers happen inside one Update: 1 s for the first "Swing", 1 s for the second, and
    // 0.2 s left for "Hold". The remainder has to be passed on repeatedly, with the events of both
    // entries still raised.
    state.Update(2.2f);
    EXPECT_EQ(state.GetCurrent(0), last);
    EXPECT_NEAR(last->TrackTime(), 0.2f, 1e-5f);
    EXPECT_EQ(Count("event Hit c"), 2);
    EXPECT_EQ(Count("complete Swing"), 2);
    EXPECT_EQ(Count("end Swing"), 2);
}

TEST_F(AnimationStateTest, CrossfadeWeightsFollowTheMixTime) {
    AnimationState state(data);
    Record(state);
    Skeleton skeleton(data);
    state.SetAnimation(0, "Hold", true);
    state.Update(0.1f);
    TrackEntry* reach = state.SetAnimation(0, "Reach", true);
    // The mix duration is set on the new entry after SetAnimation and counts from the next Update,
    // so 0.25 s of 1 s gives a fraction of 0.25.
    reach->SetMixDuration(1);
    state.Update(0.25f);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(reach->MixFraction(), 0.25f);
    // Root, keyed by both, blends straight from 60 to 20 and gives 50, without dipping toward the
    // setup pose. A property keyed by one side fades against the setup value: lowerarm reaches
    // 7.5, and the hand keeps 0.75 of its offset above its setup x of 1.
    EXPECT_NEAR(RotationOffset(skeleton, "root"), 60 * 0.75f + 20 * 0.25f, 1e-3f);  // both key it
    EXPECT_NEAR(RotationOffset(skeleton, "lowerarm"), 30 * 0.25f, 1e-3f);          // only the new one
    EXPECT_NEAR(skeleton.FindBone("hand")->Local().position.x, 1 + 0.75f, 1e-3f);  // only the old one
    // The old entry still contributes to the pose, so its end is held back until the mix is over.
    EXPECT_EQ(Count("end Hold"), 0);

    state.Update(0.75f);
    state.Apply(skeleton);
    EXPECT_EQ(reach->MixingFrom(), nullptr);
    EXPECT_EQ(Count("end Hold"), 1);
    EXPECT_NEAR(RotationOffset(skeleton, "root"), 20, 1e-3f);
    EXPECT_NEAR(skeleton.FindBone("hand")->Local().position.x, 1, 1e-3f);
}

TEST_F(AnimationStateTest, EmptyAnimationFadesAnOverlayTrackOutAndThenClearsIt) {
    AnimationState state(data);
    Record(state);
    Skeleton skeleton(data);
    state.SetAnimation(0, "Hold", true);
    TrackEntry* block = state.SetAnimation(1, "Block", true);
    state.Update(0.1f);
    state.Apply(skeleton);
    EXPECT_NEAR(RotationOffset(skeleton, "root"), 0, 1e-3f);  // track 1 wins over track 0

    // The empty animation keys nothing, so mixing into it takes "Block" away and lets track 0 show
    // through. Halfway, at 0.25 s of 0.5 s, root is between 0 and 60, at 30.
    TrackEntry* fade = state.SetEmptyAnimation(1, 0.5f);
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->IsEmpty());
    EXPECT_EQ(fade->MixingFrom(), block);
    state.Update(0.25f);
    state.Apply(skeleton);
    EXPECT_NEAR(RotationOffset(skeleton, "root"), 30, 1e-3f);

    state.Update(0.25f);
    state.Apply(skeleton);
    // A finished fade leaves no entry behind: the track itself becomes empty, and "Block" is ended
    // with it.
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    EXPECT_EQ(Count("end Block"), 1);
    EXPECT_NEAR(RotationOffset(skeleton, "root"), 60, 1e-3f);
}

TEST_F(AnimationStateTest, EntryAlphaWeighsAnOverlayOverTheTrackBeneath) {
    AnimationState state(data);
    Skeleton skeleton(data);
    state.SetAnimation(0, "Hold", true);
    // The alpha blends from what the lower track laid, not from the setup pose: 60 - 40 * 0.25 is
    // 50, where blending from setup would give 5.
    state.SetAnimation(1, "Reach", true)->SetAlpha(0.25f);
    state.Update(0);
    state.Apply(skeleton);
    EXPECT_NEAR(RotationOffset(skeleton, "root"), 60 + (20 - 60) * 0.25f, 1e-3f);
}

// Each Apply starts every animated property from the setup pose, whether its animation lies on at
// full weight, at part weight over another track, or was played last time and no longer is.
TEST_F(AnimationStateTest, ApplyPosesFromTheSetupPoseWhateverTheBonesHeld) {
    AnimationState state(data);
    Skeleton skeleton(data);
    Bone& root = *skeleton.FindBone("root");
    Bone& lowerarm = *skeleton.FindBone("lowerarm");
    Bone& hand = *skeleton.FindBone("hand");
    // 999 is far from anything these animations can give, so a value that Apply failed to reset
    // shows up at once, also when blended at part weight.
    auto scribble = [&] {
        root.Local().rotation = 999;
        lowerarm.Local().rotation = 999;
        hand.Local().position = {999, 999};
    };
    state.SetAnimation(0, "Hold", true);
    state.SetAnimation(1, "Reach", true)->SetAlpha(0.5f);
    state.Update(0.1f);
    state.Apply(skeleton);
    // Both animations are constant, so later frames must give these exact values although their
    // times move on. Comparing with EXPECT_EQ also catches drift that builds up from frame to
    // frame.
    const float rootRotation = root.Local().rotation;
    const float lowerarmRotation = lowerarm.Local().rotation;
    const Vec2 handPosition = hand.Local().position;
    EXPECT_NEAR(RotationOffset(skeleton, "root"), 40, 1e-3f);
    EXPECT_NEAR(RotationOffset(skeleton, "lowerarm"), 15, 1e-3f);
    for (int frame = 0; frame < 3; ++frame) {
        scribble();
        state.Update(0.1f);
        state.Apply(skeleton);
        EXPECT_EQ(root.Local().rotation, rootRotation);
        EXPECT_EQ(lowerarm.Local().rotation, lowerarmRotation);
        EXPECT_EQ(hand.Local().position, handPosition);
    }

    // "Swing" keys neither lowerarm nor hand, and track 1 is gone, so nothing animates them now.
    // The last Apply did pose them, so this one still owes them a return to setup. The zero step
    // keeps "Swing" at time 0, where root is at offset 0.
    state.SetAnimation(0, "Swing", true);
    state.ClearTrack(1);
    scribble();
    state.Update(0);
    state.Apply(skeleton);
    EXPECT_NEAR(RotationOffset(skeleton, "root"), 0, 1e-3f);
    EXPECT_EQ(lowerarm.Local().rotation, lowerarm.Data().setup.rotation);
    EXPECT_EQ(hand.Local().position, hand.Data().setup.position);
}

struct TimeScaleCase {
    float stateScale;
    float entryScale;
    float trackTime;  // after one second
};

class TimeScales : public AnimationStateTest, public testing::WithParamInterface<TimeScaleCase> {};

// The state's and the entry's scales multiply: 2 * 0.75 over one second gives 1.5. Either one
// beyond MAX_TIME_SCALE is cut to it, and a negative one counts as 0, so time doesn't run
// backwards. Steps of 0.125 are exact in binary and add up to 1 without error.
TEST_P(TimeScales, MultiplyIntoTheTrackTime) {
    AnimationState state(data);
    state.SetTimeScale(GetParam().stateScale);
    TrackEntry* entry = state.SetAnimation(0, "Swing", true);
    entry->SetTimeScale(GetParam().entryScale);
    Advance(state, 1, 0.125f);
    EXPECT_NEAR(entry->TrackTime(), GetParam().trackTime, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeScales,
                         testing::Values(TimeScaleCase{1, 1, 1}, TimeScaleCase{2, 1, 2}, TimeScaleCase{1, 0.5f, 0.5f},
                                         TimeScaleCase{2, 0.75f, 1.5f}, TimeScaleCase{0, 1, 0}, TimeScaleCase{1, 0, 0},
                                         TimeScaleCase{1, 2147483648.0f, AnimationState::MAX_TIME_SCALE},
                                         TimeScaleCase{1e30f, 1, AnimationState::MAX_TIME_SCALE},
                                         TimeScaleCase{1, -5, 0}),
                         [](const auto& info) {
                             return casenames::CaseName("State", info.param.stateScale, "Entry", info.param.entryScale);
                         });

TEST_F(AnimationStateTest, AHeldEntryNeverReachesItsQueue) {
    AnimationState state(data);
    TrackEntry* draw = state.SetAnimation(1, "Swing", false);
    // The queued "Hold" waits for 1 s on this entry's own track time, which stays at 0, however
    // much time the state is given.
    draw->SetTimeScale(0);
    state.AddAnimation(1, "Hold", true, 0);
    Advance(state, 5, 0.25f);
    EXPECT_EQ(state.GetCurrent(1), draw);
}

TEST_F(AnimationStateTest, ClearingEndsEntriesDropsTheQueueAndReleasesTheirBones) {
    AnimationState state(data);
    Record(state);
    Skeleton skeleton(data);
    state.SetAnimation(0, "Hold", true);
    state.AddAnimation(0, "Swing", false, 0);
    state.SetAnimation(1, "Reach", true);
    state.Update(0.1f);
    state.Apply(skeleton);
    // The hand's setup x is 1 and "Hold" adds 1.
    EXPECT_FLOAT_EQ(skeleton.FindBone("hand")->Local().position.x, 2);

    state.ClearTrack(0);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(Count("end Hold"), 1);
    EXPECT_EQ(Count("start Swing"), 0);
    EXPECT_EQ(Count("end Swing"), 0);  // never started, so never ends
    // Clearing ends the entry at once but leaves the bones as they are; the next Apply is what
    // returns them to setup.
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.FindBone("hand")->Local().position.x, 1);  // back to its setup pose

    // After that one reset the state lets go of the hand, so a value written by other code
    // survives further Apply calls. Resetting it on each frame would overwrite such code.
    skeleton.FindBone("hand")->Local().position = {5, 5};
    state.Apply(skeleton);
    EXPECT_EQ(skeleton.FindBone("hand")->Local().position, Vec2(5, 5));  // no longer animated

    state.ClearTracks();
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    EXPECT_EQ(Count("end Reach"), 1);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(RotationOffset(skeleton, "lowerarm"), 0);
}

TEST_F(AnimationStateTest, HandlersMayStartTheNextAnimation) {
    AnimationState state(data);
    Record(state);
    int picks = 0;
    // Replaces the handler set by Record, so it writes the log line itself. SetAnimation runs here
    // while Update is still delivering the completion, so Update can't rely on the completed entry
    // still being current after the call.
    state.listeners.onComplete = [&](TrackEntry& entry) {
        log.push_back("complete " + entry.AnimationName());
        // Picks 1 and 3 choose "Hold", pick 2 chooses "Swing". Completions come near 1, 1.5, 2.5
        // and 3 s; the fourth changes nothing, and the next would be near 3.5 s, after the 3.2 s
        // played.
        if (++picks <= 3) state.SetAnimation(0, picks % 2 ? "Hold" : "Swing", true);
    };
    state.SetAnimation(0, "Swing", true);
    Advance(state, 3.2f, 1 / 60.0f);
    EXPECT_EQ(picks, 4);  // Swing, Hold, Swing completed and were replaced; the last Hold loops on
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Hold");
    EXPECT_EQ(Count("end Swing"), 2);
}

TEST_F(AnimationStateTest, QueuedFadeOutEndsTheTrackAfterTheLastEntry) {
    AnimationState state(data);
    Record(state);
    Skeleton skeleton(data);
    state.SetAnimation(0, "Reach", true);
    state.SetAnimation(1, "Hold", false);
    // Zero delay resolves to the end of "Hold" at 0.5 s. The 0.75 s step then leaves 0.25 s for
    // the fade, half its length, so root sits midway between 60 and the 20 from track 0.
    TrackEntry* fade = state.AddEmptyAnimation(1, 0.5f, 0);
    EXPECT_FLOAT_EQ(fade->Delay(), 0.5f);
    state.Update(0.75f);  // Hold ended at 0.5 s; the fade is half done
    state.Apply(skeleton);
    EXPECT_EQ(state.GetCurrent(1), fade);
    EXPECT_NEAR(RotationOffset(skeleton, "root"), (60 + 20) / 2.0f, 1e-3f);
    state.Update(0.25f);
    // The track is emptied by Update alone; no Apply is needed in between.
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    EXPECT_EQ(Count("end Hold"), 1);
}

TEST_F(AnimationStateTest, UnknownNameChangesNothing) {
    AnimationState state(data);
    TrackEntry* hold = state.SetAnimation(0, "Hold", true);
    LogCapture capture;
    // An unknown name is reported in the log and answered with null, so callers that chain a
    // setter onto the result need a name that exists. The playing entry and its queue stay as they
    // were.
    EXPECT_EQ(state.SetAnimation(0, "Nope", true), nullptr);
    EXPECT_TRUE(capture.Contains("no animation named \"Nope\""));
    EXPECT_EQ(state.AddAnimation(0, "Nope", true, 0), nullptr);
    EXPECT_EQ(state.GetCurrent(0), hold);
    EXPECT_EQ(hold->Next(), nullptr);
}

TEST_F(AnimationStateTest, PlaysAnAnimationDerivedOutsideTheData) {
    AnimationState state(data);
    Skeleton skeleton(data);
    // The predicate keeps the timelines of the bones it accepts, here lowerarm. Root's 20 from
    // "Reach" is left out, so it doesn't cover the 60 from track 0. The result isn't added to the
    // data, so it is played by object and not by name.
    Animation reachArm = data->FindAnimation("Reach")->DeriveForBones(
        "ReachArm", *data, [](const BoneData& bone) { return bone.name == "lowerarm"; });
    state.SetAnimation(0, "Hold", true);
    state.SetAnimation(1, reachArm, true);
    state.Update(0);
    state.Apply(skeleton);
    EXPECT_NEAR(RotationOffset(skeleton, "root"), 60, 1e-3f);
    EXPECT_NEAR(RotationOffset(skeleton, "lowerarm"), 30, 1e-3f);
    EXPECT_EQ(state.GetCurrent(1)->AnimationName(), "ReachArm");
}

// One frame of the same script on both states: one poses its skeleton, the other owes it.
template <typename Play>
void PlayFrame(const Play& play, int frame, AnimationState& posing, Skeleton& posed, AnimationState& owing,
               Skeleton& owed) {
    // The script runs once per state, so it has to depend on the frame and the state passed in
    // alone; anything it remembered would make the two states differ.
    play(posing, frame);
    posing.Apply(posed);
    play(owing, frame);
    owing.ApplyWhenRead(owed);
}

// Every bone's local pose, bit for bit (reading `got` lays what it is owed).
void ExpectSameLocalPoses(const Skeleton& want, const Skeleton& got, int frame) {
    for (size_t bone = 0; bone < want.Bones().size(); ++bone) {
        const BonePose& expected = want.Bones()[bone].Local();
        // Reading through a const skeleton is enough to lay the owed pose, so even this comparison
        // changes what the skeleton holds.
        const BonePose& read = got.Bones()[bone].Local();
        const std::string where = want.Bones()[bone].Name() + " at frame " + std::to_string(frame);
        EXPECT_EQ(read.rotation, expected.rotation) << where;
        EXPECT_EQ(read.position, expected.position) << where;
        EXPECT_EQ(read.scale, expected.scale) << where;
    }
}

// Two states play the same script of crossfades, overlays and cleared tracks; one poses its
// skeleton at every frame, the other only owes it the pose. Whenever the owed skeleton is read,
// through the skeleton or a bone kept from before, every bone is where the posed one has it, bit
// for bit, however many frames went unread.
struct OwedPoseCase {
    std::string name;
    std::vector<int> readFrames;
};
void PrintTo(const OwedPoseCase& c, std::ostream* os) { *os << c.name; }

class OwedPoses : public AnimationStateTest, public testing::WithParamInterface<OwedPoseCase> {};

TEST_P(OwedPoses, ReadAsApplyLeavesThem) {
    AnimationState posing(data), owing(data);
    Skeleton posed(data), owed(data);
    // Found before any pose is owed, so a later read through it doesn't pass through the
    // skeleton's lookup. The bone itself has to notice the debt.
    const Bone& keptHand = *owed.FindBone("hand");
    auto play = [](AnimationState& state, int frame) {
        if (frame == 0) state.SetAnimation(0, "Hold", true);
        if (frame == 2) state.SetAnimation(0, "Reach", true)->SetMixDuration(0.35f);
        if (frame == 3) state.SetAnimation(1, "Swing", true)->SetAlpha(0.4f);
        // At this point "Reach" has mixed 0.3 of its 0.35 s, so "Hold" is still fading out beneath
        // it and "Block" starts a chain of three entries.
        if (frame == 5) state.SetAnimation(0, "Block", true)->SetMixDuration(0.2f);
        if (frame == 7) state.SetEmptyAnimation(1, 0.15f);
        if (frame == 9) state.ClearTrack(0);
        if (frame == 10) state.SetAnimation(1, "Hold", false);
        state.Update(0.1f);
    };
    const std::vector<int>& reads = GetParam().readFrames;
    for (int frame = 0; frame < 12; ++frame) {
        PlayFrame(play, frame, posing, posed, owing, owed);
        // Skipping the read leaves the debt open, so the next frames pile their track changes on a
        // pose that hasn't been laid.
        if (std::find(reads.begin(), reads.end(), frame) == reads.end()) continue;
        // The hand's world transform is read first, so it is this read through the kept bone that
        // settles the debt, parents included. The local poses are compared afterwards.
        const WorldTransform& hand = keptHand.World();
        const WorldTransform& expected = posed.FindBone("hand")->World();
        EXPECT_EQ(hand.x, expected.x) << "frame " << frame;
        EXPECT_EQ(hand.y, expected.y) << "frame " << frame;
        ExpectSameLocalPoses(posed, owed, frame);
    }
}

INSTANTIATE_TEST_SUITE_P(Reads, OwedPoses,
                         testing::Values(OwedPoseCase{"EveryFrame", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                                         OwedPoseCase{"AcrossEachChange", {1, 4, 8, 11}},
                                         OwedPoseCase{"OnlyAtTheEnd", {11}},
                                         OwedPoseCase{"AfterTheTracksCleared", {6, 10, 11}}),
                         casenames::ByName);

// A sample owed with the pose (an archer's draw over its tracks) reads as the sample laid at once
// over the applied pose: dropped unread only when the next apply resets all it keys, laid first
// otherwise, and always laid when another state claims the skeleton.
class OwedSamples : public AnimationStateTest, public testing::WithParamInterface<OwedPoseCase> {};

TEST_P(OwedSamples, ReadAsSamplingAtOnceLeavesThem) {
    AnimationState posing(data), owing(data), other(data);
    Skeleton posed(data), owed(data);
    auto play = [](AnimationState& state, int frame) {
        if (frame == 0) state.SetAnimation(0, "Block", true);
        // Time scale 0 holds the entry at its start, so its place on the track stays taken while
        // the sample supplies the pose.
        if (frame == 1) state.SetAnimation(1, "Reach", false)->SetTimeScale(0);  // drawn by the sample
        if (frame == 6) state.SetAnimation(1, "Swing", true)->SetAlpha(0.5f);    // the sampled one left
        if (frame == 9) state.ClearTracks();
        state.Update(0.1f);
    };
    struct Sampled {
        const char* name;
        float time, alpha;
    };
    auto sampled = [](int frame) -> Sampled {
        if (frame < 1) return {nullptr, 0, 0};
        if (frame < 4) return {"Reach", 0.1f * frame, 1};
        // No track resets the hand between frames 4 and 5, so what one sample leaves on it is what
        // the next one blends from at 0.7. Dropping an unread sample would therefore change the
        // later result.
        if (frame < 6) return {"Hold", 0.2f, 0.7f};  // keys the hand, which no track keys
        if (frame < 8) return {"Reach", 0.5f, 1};
        if (frame < 10) return {"Hold", 0.3f, 1};
        // A null name means that no sample is laid on this frame.
        return {nullptr, 0, 0};
    };
    const std::vector<int>& reads = GetParam().readFrames;
    for (int frame = 0; frame < 12; ++frame) {
        PlayFrame(play, frame, posing, posed, owing, owed);
        if (const Sampled s = sampled(frame); s.name) {
            const Animation& animation = *data->FindAnimation(s.name);
            animation.Sample(posed, s.time, s.alpha);
            // Comes after the frame's ApplyWhenRead, as the direct sample comes after Apply: the
            // sample has to go over the pose, not under it. The animation lives in the fixture's
            // data, so it is still there when a later frame reads the bones.
            owing.SampleWhenRead(owed, animation, s.time, s.alpha);
        }
        if (frame == 4) {  // another state's pose goes over the owed one and its sample
            other.SetAnimation(0, "Block", true);
            other.Apply(posed);
            // "Block" keys just the root, so the hand and lowerarm must already carry the first
            // state's pose and sample when this state takes over. Discarding the debt here would
            // lose them.
            other.Apply(owed);
        }
        if (std::find(reads.begin(), reads.end(), frame) == reads.end()) continue;
        ExpectSameLocalPoses(posed, owed, frame);
    }
}

INSTANTIATE_TEST_SUITE_P(Reads, OwedSamples,
                         testing::Values(OwedPoseCase{"EveryFrame", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                                         OwedPoseCase{"AcrossEachChange", {3, 5, 8, 10}},
                                         OwedPoseCase{"OnlyAtTheEnd", {11}}),
                         casenames::ByName);

// A bone written through a kept pointer or the setup pose goes over the owed pose, as over an
// applied one.
TEST_F(AnimationStateTest, WritingABoneLaysTheOwedPoseFirst) {
    AnimationState state(data);
    Skeleton skeleton(data);
    Bone& root = *skeleton.FindBone("root");
    state.SetAnimation(0, "Hold", true);
    state.Update(0.1f);
    state.ApplyWhenRead(skeleton);
    // Asking for a writable pose lays the debt before the write. Laid later, the pose would come
    // on top of what was written; ignored, root would not read 60.
    root.Local().position.x = 5;
    EXPECT_NEAR(RotationOffset(skeleton, "root"), 60, 1e-3f);
    EXPECT_EQ(root.Local().position.x, 5);

    state.Update(0.1f);
    state.ApplyWhenRead(skeleton);
    // Resetting has to settle or drop the debt. If it stayed open, the next read would bring root
    // back to 60.
    skeleton.SetToSetupPose();
    EXPECT_EQ(RotationOffset(skeleton, "root"), 0);
}

// Either side of a debt may go first; the other stays usable.
TEST_F(AnimationStateTest, AnOwedPoseOutlivesNeitherSide) {
    // Held by pointer so that it can be destroyed while the state that owes it a pose lives on.
    auto skeleton = std::make_unique<Skeleton>(data);
    {
        AnimationState state(data);
        state.SetAnimation(0, "Hold", true);
        state.Update(0.1f);
        state.ApplyWhenRead(*skeleton);
    }
    // The state is gone before anything was read, so its pose is dropped and root still reads its
    // setup rotation.
    EXPECT_NEAR(RotationOffset(*skeleton, "root"), 0, 1e-3f);  // never laid, nothing dangling
    AnimationState state(data);
    state.SetAnimation(0, "Hold", true);
    state.Update(0.1f);
    state.ApplyWhenRead(*skeleton);
    // Destroyed with the pose still owed. The state must forget it, since the Update and Apply
    // below would otherwise reach a dead skeleton.
    skeleton.reset();
    Skeleton other(data);
    state.Update(0.1f);
    state.Apply(other);
    EXPECT_NEAR(RotationOffset(other, "root"), 60, 1e-3f);
}

// What a state remembers between applies (the animations it poses, which of them lie on at full
// weight) must follow every change of the tracks and of an entry's weight. A reference skeleton
// is laid from scratch each frame from the entries alone: setup pose, then every track's fading
// chain and entry, as the state documents it; the state's skeleton, applied or owed, must match
// it bit for bit, attachments included.
void LayFadingOut(Skeleton& skeleton, const TrackEntry& from, const TrackEntry& to) {
    // Goes down to the oldest entry first, so each newer one is laid over it. With "Hold" fading
    // into "Reach" and that into "Block", the order is "Hold", "Reach", then "Block" from the
    // caller.
    if (from.MixingFrom()) LayFadingOut(skeleton, *from.MixingFrom(), from);
    // The fading animation needs the next one's fraction and keys: a property both key blends
    // directly between them, while one that just the old animation keys falls back toward setup.
    from.GetAnimation().ApplyFadingOut(skeleton, from.AnimationTime(), from.Alpha() * from.MixFraction(),
                                       to.MixFraction(), to.GetAnimation());
}

void LayFromScratch(const AnimationState& state, Skeleton& skeleton) {
    // Resets the bones but not the slots. Attachments carry over from frame to frame, which the
    // reference needs, because an entry below half weight leaves them as they were.
    skeleton.SetBonesToSetupPose();
    for (int track = 0; track < 4; ++track) {
        const TrackEntry* entry = state.GetCurrent(track);
        // An entry waiting on an otherwise empty track is already current, so null isn't the only
        // case to skip. This relies on Delay() no longer being positive once an entry has started.
        if (!entry || entry->Delay() > 0) continue;  // still waiting: not started
        if (entry->MixingFrom()) LayFadingOut(skeleton, *entry->MixingFrom(), *entry);
        // The entry's own weight times its progress in the mix. Tracks go from low to high, so a
        // higher one blends over what the lower ones laid.
        const float alpha = entry->Alpha() * entry->MixFraction();
        entry->GetAnimation().ApplyPose(skeleton, entry->AnimationTime(), alpha);
        entry->GetAnimation().ApplyAttachments(skeleton, entry->AnimationTime(), alpha);
    }
}

struct RememberedCase {
    std::string name;
    bool owed;  // ApplyWhenRead, read only on the frames below; otherwise Apply every frame
    std::vector<int> readFrames;
};
void PrintTo(const RememberedCase& c, std::ostream* os) { *os << c.name; }

class RememberedPoses : public AnimationStateTest, public testing::WithParamInterface<RememberedCase> {};

TEST_P(RememberedPoses, FollowEveryChangeOfTheTracks) {
    const int hand = data->FindSlot("hand");
    const int open = data->FindAttachmentKey(hand, "open");
    const int fist = data->FindAttachmentKey(hand, "fist");
    // At 0.1 s per frame the wave, started on frame 12, reaches its second attachment key around
    // frame 14. That is when its alpha drops to 0.3, so the change has to wait until the weight is
    // back up on frame 15.
    data->AddAnimation(Animation("Wave", 0.6f, {test::Rotate(*data, "upperarm", {{0, {0, 0}}, {0.6f, {45, 0}}})},
                                 {AttachmentTimeline(hand, {{0.1f, open}, {0.3f, fist}, {0.5f, -1}})}, {},
                                 EventTimeline()));
    AnimationState state(data);
    Skeleton skeleton(data), reference(data);
    auto play = [&](int frame) {
        if (frame == 0) state.SetAnimation(0, "Hold", true);
        if (frame == 1) state.AddAnimation(0, "Reach", true, 0.25f)->SetMixDuration(0.2f);  // starts at 2, mixed by 4
        if (frame == 2) state.SetAnimation(1, "Swing", true);                              // an overlay at full weight
        if (frame == 4) state.GetCurrent(1)->SetAlpha(0.4f);  // weights change, the tracks do not
        if (frame == 6) state.GetCurrent(1)->SetAlpha(1);
        if (frame == 7) state.SetAnimation(0, "Block", true)->SetMixDuration(0.3f);  // the mix ends at 10
        if (frame == 8) state.SetEmptyAnimation(1, 0.2f);                            // cleared at 10
        if (frame == 11) state.ClearTrack(0);
        if (frame == 12) {
            state.SetAnimation(2, "Wave", false);
            state.AddEmptyAnimation(2, 0.2f, 0);  // fades the wave out from 17
        }
        if (frame == 14) state.GetCurrent(2)->SetAlpha(0.3f);  // below one half: attachments stay
        if (frame == 15) state.GetCurrent(2)->SetAlpha(1);
        if (frame == 18) {
            state.SetAnimation(0, "Hold", true);
            state.SetAnimation(1, "Swing", true)->SetAlpha(0.6f);
        }
        if (frame == 21) state.ClearTracks();
        if (frame == 22) state.SetAnimation(1, "Swing", true)->SetAlpha(0.6f);  // alone at part weight
        if (frame == 25) state.SetAnimation(0, "Hold", true);
        state.Update(0.1f);
    };
    const RememberedCase& c = GetParam();
    for (int frame = 0; frame < 28; ++frame) {
        play(frame);
        // Laid on each frame, also when the bones won't be read, since the reference's attachments
        // depend on the frames before.
        LayFromScratch(state, reference);
        if (c.owed) state.ApplyWhenRead(skeleton);
        else state.Apply(skeleton);
        const std::string at = "frame " + std::to_string(frame);
        // Compared before the skip below, so the attachment has to be right on frames whose bones
        // go unread too. Owing a pose doesn't put off what the slots report.
        EXPECT_EQ(skeleton.Slots()[hand].AttachmentKey(), reference.Slots()[hand].AttachmentKey()) << at;
        if (c.owed && std::find(c.readFrames.begin(), c.readFrames.end(), frame) == c.readFrames.end()) continue;
        for (size_t bone = 0; bone < reference.Bones().size(); ++bone) {
            const BonePose& want = reference.Bones()[bone].Local();
            const BonePose& got = skeleton.Bones()[bone].Local();
            const std::string where = reference.Bones()[bone].Name() + " at " + at;
            EXPECT_EQ(got.rotation, want.rotation) << where;
            EXPECT_EQ(got.position, want.position) << where;
            EXPECT_EQ(got.scale, want.scale) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Reads, RememberedPoses,
                         testing::Values(RememberedCase{"AppliedEveryFrame", false, {}},
                                         RememberedCase{"OwedReadEveryOtherFrame", true,
                                                        {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27}},
                                         RememberedCase{"OwedReadRarely", true, {5, 12, 16, 20, 27}}),
                         casenames::ByName);

// Entries are reused once their end is delivered: whether one plays the empty animation is
// known anew each time, so a reused entry neither stays empty nor stays playing.
TEST_F(AnimationStateTest, AReusedEntryKnowsWhetherItPlaysTheEmptyAnimation) {
    AnimationState state(data);
    Record(state);
    TrackEntry* block = state.SetAnimation(1, "Block", true);
    TrackEntry* fade = state.SetEmptyAnimation(1, 0.2f);
    // 0.3 s is longer than the fade, so both "Block" and the empty entry have ended and can be
    // handed out again.
    state.Update(0.3f);
    ASSERT_EQ(state.GetCurrent(1), nullptr);

    TrackEntry* swing = state.SetAnimation(1, "Swing", false);
    // Ties the test to the order in which ended entries are reused. If that order changes, this
    // stops the test although IsEmpty may still be right.
    ASSERT_EQ(swing, fade);  // the fade's entry, reused
    EXPECT_FALSE(swing->IsEmpty());
    // Longer than the 0.2 s of the earlier fade: an entry still taken for empty would be cleared
    // here instead of playing on and raising its two events.
    state.Update(0.3f);
    EXPECT_EQ(state.GetCurrent(1), swing);
    EXPECT_EQ(Count("event Hit a") + Count("event Hit b"), 2);

    TrackEntry* again = state.SetEmptyAnimation(1, 0.2f);
    ASSERT_EQ(again, block);  // Block's entry, reused
    EXPECT_TRUE(again->IsEmpty());
    state.Update(0.3f);
    EXPECT_EQ(state.GetCurrent(1), nullptr);
    // The empty animation goes by the name "<empty>"; fading a track out raises no completion for
    // it.
    EXPECT_EQ(Count("complete <empty>"), 0);
}

}  // namespace
}  // namespace engine
