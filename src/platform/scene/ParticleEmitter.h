#pragma once
// A particle effect at its object: follows the object's world position, plays when enabled,
// clears when disabled, steps on game time (or real time when asked) with engine::Random, and
// draws every particle as its `look` (a shape one unit across; a unit circle by default).
#include <string>

#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingLayers.h"
#include "platform/scene/RendererComponent.h"

namespace engine {

class ParticleEmitter : public ComponentOf<ParticleEmitter, RendererComponent> {
public:
    bool playOnEnable = true;
    bool useRealTime = false;

    ParticleEmitter();
    explicit ParticleEmitter(ParticleSettings settings);

    ParticleSystem& system() { return particles; }
    const ParticleSystem& system() const { return particles; }
    void SetSettings(ParticleSettings settings);
    void SetLook(VectorShape shape);
    const VectorShape& Look() const { return *look; }

    void Play() { particles.Play(); }
    void Stop(bool clearParticles = false) { particles.Stop(clearParticles); }
    void Emit(int count);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Submit(RenderContext& context) override;

    // The particle settings, plus "shapes" (the look), "playOnEnable", "useRealTime",
    // "sortingLayer" and "sortingOrder".
    void Read(const ContentReader& reader, const SortingLayers& layers = SortingLayers());

private:
    static float RandomUnit();

    ParticleSystem particles;
    std::shared_ptr<const VectorShape> look;
    std::string lookKey;
};

}  // namespace engine
