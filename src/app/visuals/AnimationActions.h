#pragma once
// The actions an animation calls by name: each event its object's animator passes (or any
// caller of InvokeAnimationAction) runs every action of that name.
#include <string>
#include <vector>

#include "app/visuals/AnimationAction.h"
#include "platform/Component.h"

class AnimationActions : public engine::ComponentOf<AnimationActions> {
public:
    static constexpr size_t MAX_EVENTS = 64;

    std::vector<AnimationAction> events;

    void Describe(engine::Fields& f) override;

    void InvokeAnimationAction(const std::string& name) const;
    void Start() override;
};
