#pragma once
// A minutes-and-seconds display of four digit texts: the display object holds "Minutes" and
// "Seconds", each with "FirstDigit" and "SecondDigit" carrying one text. The wave panel and the
// timed campaign level use it. Minutes of any width show in full: past 99 the first minute text
// carries every digit but the last, so 100 minutes read 100:00, never 10:00.
#include <string>

#include "platform/Component.h"

namespace engine {
class Text;
}

class TimerView : public engine::ComponentOf<TimerView> {
public:
    static constexpr int SECOND = 1;
    static constexpr int MINUTE = 60;
    // The longest time shown: a wait postponed without end still reads as a number.
    static constexpr float MAX_SECONDS = 99999 * MINUTE + 59;

    struct Digits {
        std::string minutes;  // at least two characters
        std::string seconds;  // two characters
    };

    engine::Text* minutesFirstDigit = nullptr;
    engine::Text* minutesSecondDigit = nullptr;
    engine::Text* secondsFirstDigit = nullptr;
    engine::Text* secondsSecondDigit = nullptr;

    // Puts a view on `timer` and looks up its digits; a missing "Minutes" or "Seconds" is
    // logged and its digits stay unset.
    static TimerView& Over(engine::GameObject& timer);
    // Whole minutes and seconds of `seconds`; a negative time (or not a number) is 00:00.
    static Digits Format(float seconds);

    void SetTime(float seconds);
    void Show();
    void Hide();
    bool isShown() const;

    void Describe(engine::Fields& f) override;
};
