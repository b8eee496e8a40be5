#pragma once
// Holds its animator back for one frame after the object is switched on, so the animation
// starts only once the object stands where its screen puts it.
#include "platform/Component.h"

namespace engine {
class Animator;
}

class AnimateAfterLoad : public engine::ComponentOf<AnimateAfterLoad> {
public:
    engine::Animator* animator = nullptr;

    void Describe(engine::Fields& f) override;
    void OnEnable() override;

private:
    engine::Routine SwitchOnNextFrame();
};
