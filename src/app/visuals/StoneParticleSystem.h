#pragma once
// The scene's stone emitter, reachable while it lives: the battle moves it to a struck statue
// and emits chips from it.
#include "platform/Component.h"

namespace engine {
class ParticleEmitter;
}

class StoneParticleSystem : public engine::ComponentOf<StoneParticleSystem> {
public:
    static StoneParticleSystem* instance;

    engine::ParticleEmitter* particleSystem = nullptr;

    void Describe(engine::Fields& f) override;
    void Start() override;
    void OnDestroy() override;
};
