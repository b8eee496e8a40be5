#pragma once
// A pooled effect that is over after a while ("Gold Drop Off"): it deactivates itself, which
// puts it back in its pool.
#include "platform/Component.h"
#include "platform/ContentReader.h"

class PooledEffect : public engine::ComponentOf<PooledEffect> {
public:
    float lifeTime = 1;

    // "lifeTime" (seconds, above 0).
    void ReadContent(const engine::ContentReader& reader);
    void OnEnable() override { elapsedTime = 0; }
    void Update() override;

private:
    float elapsedTime = 0;
};
