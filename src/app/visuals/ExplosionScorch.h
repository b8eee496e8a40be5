#pragma once
// The scene's scorch mark, reachable by whoever needs it while it lives.
#include "platform/Component.h"

class ExplosionScorch : public engine::ComponentOf<ExplosionScorch> {
public:
    static ExplosionScorch* instance;

    void Start() override { instance = this; }
    void OnDestroy() override;
};
