#pragma once
// Hides its object `secondsToWait` seconds of game time after each time it is shown.
#include "platform/Component.h"

class SetInActiveAfterTime : public engine::ComponentOf<SetInActiveAfterTime> {
public:
    float secondsToWait = 1;

    void Describe(engine::Fields& f) override;
    void OnEnable() override;

    static engine::Routine HideAfter(engine::GameObject& object, float seconds);
};
