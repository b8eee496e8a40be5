#pragma once
// A pooled effect that is over after a while ("Gold Drop Off"): it deactivates itself, which
// puts it back in its pool.
#include "platform/Component.h"

class PooledEffect : public engine::ComponentOf<PooledEffect> {
public:
    float lifeTime = 1;

    void Describe(engine::Fields& f) override;
    void OnEnable() override { elapsedTime = 0; }
    void Update() override;

private:
    float elapsedTime = 0;
};
