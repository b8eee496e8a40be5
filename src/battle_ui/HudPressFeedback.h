#pragma once
// Shrinks a control a little while a finger holds it and springs it back on release, on real
// time so it answers while the game is paused. Only controls that respond react.
#include "platform/Routine.h"
#include "platform/ui/PointerHandler.h"

class HudPressFeedback : public engine::ComponentOf<HudPressFeedback, engine::PointerHandler> {
public:
    bool HandlesPress() const override { return true; }
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

protected:
    void Disabled() override;

private:
    void ScaleTo(float scale, float seconds);

    engine::RoutineHandle tween;
};
