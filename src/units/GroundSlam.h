#pragma once
// Marks where a giant's blow lands: a burst of dust. The last slam made is the one the
// battle can reach while it exists.
#include "platform/Component.h"
#include "platform/scene/ParticleEmitter.h"

class GroundSlam : public engine::ComponentOf<GroundSlam> {
public:
    static GroundSlam* instance;

    engine::ParticleEmitter* particles = nullptr;

    void Describe(engine::Fields& f) override;

    void Awake() override;
    void OnDestroy() override;
};
