#pragma once
// The "StatueDeath" effect: the beaten statue is put under `statueParent`, which sinks and
// tilts it into the ground.
#include "platform/Component.h"
#include "platform/GameObject.h"

class StatueDeath : public engine::ComponentOf<StatueDeath> {
public:
    static constexpr float FALL_SECONDS = 2.5f;
    static constexpr float SINK_DEPTH = 3;
    static constexpr float TILT_DEGREES = 12;

    engine::GameObject* statueParent = nullptr;

    // The effect template: this component and its "statueParent" child.
    static std::unique_ptr<engine::GameObject> CreateTemplate();

    void OnEnable() override;
    void Update() override;
    void Describe(engine::Fields& f) override;

private:
    float elapsed = 0;
};
