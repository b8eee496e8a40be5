/*
 * Checks how a number of seconds becomes the digits of the countdown, first as plain strings from
 * TimerView::Format, then on a small tree of text objects. TimerView::Over looks the digit texts
 * up by name, logs a pair it cannot find and leaves its pointers null, and SetTime then fills the
 * texts that exist.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle_ui/TimerView.h"
#include "platform/Log.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"

namespace {

struct TimeCase {
    const char* name;
    float seconds;
    const char* shown;
};

class TimerViewFormat : public testing::TestWithParam<TimeCase> {};

TEST_P(TimerViewFormat, ShowsWholeMinutesAndSeconds) {
    const TimerView::Digits digits = TimerView::Format(GetParam().seconds);
    EXPECT_EQ(digits.minutes + ":" + digits.seconds, GetParam().shown);
}

// Fractions are cut before splitting: 75.9 becomes 75, which is 1 minute and 15 seconds. Negative
// times and NaN show zero, and infinity, which has no whole-number value, stops at a fixed
// ceiling.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimerViewFormat,
    testing::Values(TimeCase{"Zero", 0, "00:00"}, TimeCase{"SecondsRoundDown", 75.9f, "01:15"},
                    TimeCase{"Negative", -3, "00:00"}, TimeCase{"LastTwoDigitMinute", 5999.5f, "99:59"},
                    TimeCase{"HundredMinutesInFull", 6000, "100:00"}, TimeCase{"NotANumber", std::nanf(""), "00:00"},
                    TimeCase{"EndlessIsCapped", std::numeric_limits<float>::infinity(), "99999:59"}),
    [](const testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

// A display as the HUD builds it: two pairs of digit texts.
engine::GameObject& Display(engine::World& world, bool withSeconds) {
    engine::GameObject& timer = world.Create("Timer");
    for (const char* pair : {"Minutes", "Seconds"}) {
        if (!withSeconds && std::string(pair) == "Seconds") continue;
        engine::GameObject& digits = timer.CreateChild(pair);
        for (const char* digit : {"FirstDigit", "SecondDigit"}) digits.CreateChild(digit).AddComponent<engine::Text>();
    }
    return timer;
}

TEST(TimerView, AThreeDigitMinuteKeepsItsLeadingDigitsInTheFirstText) {
    engine::Engine engine;
    engine::World& world = engine.world();
    TimerView& view = TimerView::Over(Display(world, true));
    // 6000 / 60 is 100 minutes: the last digit goes to the second text and the leading "10" to the
    // first.
    view.SetTime(6000);
    EXPECT_EQ(view.minutesFirstDigit->text() + view.minutesSecondDigit->text(), "100");
    EXPECT_EQ(view.minutesSecondDigit->text(), "0");
    // A shorter time afterwards must replace the "10", not leave part of it behind.
    view.SetTime(75.9f);
    EXPECT_EQ(view.minutesFirstDigit->text(), "0");
    EXPECT_EQ(view.minutesSecondDigit->text(), "1");
    EXPECT_EQ(view.secondsFirstDigit->text(), "1");
    EXPECT_EQ(view.secondsSecondDigit->text(), "5");
}

TEST(TimerView, AMissingPairIsLoggedAndTheRestStillShows) {
    engine::Engine engine;
    engine::World& world = engine.world();
    // The capture has to exist before Over runs, since the missing pair is logged there.
    engine::LogCapture log;
    TimerView& view = TimerView::Over(Display(world, false));
    EXPECT_TRUE(log.Contains("[WaveTimerView] Can't find a Seconds game object under a parent 'Timer' go"));
    EXPECT_EQ(view.secondsFirstDigit, nullptr);
    view.SetTime(61);
    EXPECT_EQ(view.minutesSecondDigit->text(), "1");
    view.Hide();
    EXPECT_FALSE(view.isShown());
}

}  // namespace
