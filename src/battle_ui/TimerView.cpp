/*
 * Splits a time into minutes and seconds and writes them to four separate texts. Over attaches the
 * view to an existing object and finds the texts by child name; SetTime then formats a value and
 * hands each text its part. Texts that were not found stay null and are skipped on writing, so an
 * incomplete display still shows the rest.
 */
#include "battle_ui/TimerView.h"

#include <cmath>

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"

namespace {

// Gives null when the digit's object is absent; unlike a missing pair, this is not logged.
engine::Text* DigitText(const engine::GameObject& pair, const char* digit) {
    const engine::GameObject* object = pair.FindChild(digit);
    return object ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
}

// Finds the pair of digits named `name` under the display, logging its absence.
const engine::GameObject* DigitPair(const engine::GameObject& timer, const std::string& name) {
    const engine::GameObject* pair = timer.FindChild(name);
    if (!pair)
        engine::Log::Write("[WaveTimerView] Can't find a " + name + " game object under a parent '" + timer.name + "' go");
    return pair;
}

// Pads 7 to 07 and leaves 100 as it is, so callers can rely on at least two characters.
std::string TwoDigits(long long value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? std::string(2 - text.size(), '0') + text : text;
}

void Show(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

TimerView& TimerView::Over(engine::GameObject& timer) {
    TimerView& view = timer.AddComponent<TimerView>();
    if (const engine::GameObject* minutes = DigitPair(timer, "Minutes")) {
        view.minutesFirstDigit = DigitText(*minutes, "FirstDigit");
        view.minutesSecondDigit = DigitText(*minutes, "SecondDigit");
    }
    if (const engine::GameObject* seconds = DigitPair(timer, "Seconds")) {
        view.secondsFirstDigit = DigitText(*seconds, "FirstDigit");
        view.secondsSecondDigit = DigitText(*seconds, "SecondDigit");
    }
    return view;
}

TimerView::Digits TimerView::Format(float seconds) {
    // The not-a-number test must come first: fmin would ignore such a value and return
    // MAX_SECONDS. An infinite time is capped here and reads 99999:59.
    const double t = std::isnan(seconds) ? 0.0 : std::fmin(static_cast<double>(seconds), MAX_SECONDS);
    // For 125.7 the remainder is 5.7, which leaves 2 whole minutes and, without the fraction, 5
    // seconds: 02 and 05. For -5 the remainder is -5, the minutes come to 0 and the seconds are
    // raised to 0.
    const double r = std::fmod(t, MINUTE);
    const double minutes = std::fmax(0.0, (t - r) / MINUTE);
    const double wholeSeconds = std::fmax(0.0, r - std::fmod(r, SECOND));
    return {TwoDigits(std::llround(minutes)), TwoDigits(std::llround(wholeSeconds))};
}

void TimerView::SetTime(float seconds) {
    // The last minute digit goes to the second text and everything before it to the first, so 100
    // splits into 10 and 0. The calls name the global Show because the member of the same name
    // hides it.
    const Digits digits = Format(seconds);
    ::Show(minutesFirstDigit, digits.minutes.substr(0, digits.minutes.size() - 1));
    ::Show(minutesSecondDigit, digits.minutes.substr(digits.minutes.size() - 1));
    ::Show(secondsFirstDigit, digits.seconds.substr(0, 1));
    ::Show(secondsSecondDigit, digits.seconds.substr(1));
}

void TimerView::Show() { gameObject().SetActive(true); }

void TimerView::Hide() { gameObject().SetActive(false); }

bool TimerView::isShown() const { return gameObject().activeSelf(); }

void TimerView::Describe(engine::Fields& f) {
    f.reference("minutesFirstDigit", minutesFirstDigit);
    f.reference("minutesSecondDigit", minutesSecondDigit);
    f.reference("secondsFirstDigit", secondsFirstDigit);
    f.reference("secondsSecondDigit", secondsSecondDigit);
}
