/*
 * Start publishes this component through the static `instance` and OnDestroy withdraws it, so
 * callers must expect null.
 */
#include "app/visuals/StoneParticleSystem.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/scene/ParticleEmitter.h"

StoneParticleSystem* StoneParticleSystem::instance = nullptr;

void StoneParticleSystem::Describe(engine::Fields& f) { f.reference("particleSystem", particleSystem); }

void StoneParticleSystem::Start() {
    particleSystem = gameObject().GetComponent<engine::ParticleEmitter>();
    instance = this;
}

void StoneParticleSystem::OnDestroy() {
    // Another emitter may have taken over `instance` since; destroying this one must not clear it.
    if (instance == this) instance = nullptr;
}
