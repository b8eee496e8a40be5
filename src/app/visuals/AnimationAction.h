#pragma once
// A named list of actions a designer hangs on an animation: `AnimationActions` runs the ones
// whose name an animation event gives. Content lists objects to show and to hide; code may
// add any action to `actionEvent`.
#include <string>
#include <vector>

#include "platform/ui/UiEvent.h"

namespace engine {
class Fields;
class GameObject;
}  // namespace engine

class AnimationAction {
public:
    std::string name;
    std::vector<engine::GameObject*> show;
    std::vector<engine::GameObject*> hide;
    engine::UiEvent<> actionEvent;

    void Describe(engine::Fields& f);
    void InvokeAnimationAction() const;
};
