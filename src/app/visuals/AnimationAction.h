#pragma once
// A named list of actions a designer hangs on an animation: `AnimationActions` runs the ones
// whose name an animation event gives.
#include <string>

#include "platform/ui/UiEvent.h"

class AnimationAction {
public:
    std::string name;
    engine::UiEvent<> actionEvent;

    void InvokeAnimationAction() const { actionEvent.Invoke(); }
};
