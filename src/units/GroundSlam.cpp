/*
 * Awake publishes the newest slam in a static pointer; destruction clears it only if it still
 * names that slam.
 */
#include "units/GroundSlam.h"

#include "platform/Fields.h"

GroundSlam* GroundSlam::instance = nullptr;

void GroundSlam::Describe(engine::Fields& f) { f.reference("particles", particles); }

void GroundSlam::Awake() {
    particles = gameObject().GetComponentInChildren<engine::ParticleEmitter>(true);
    instance = this;
}

void GroundSlam::OnDestroy() {
    if (instance == this) instance = nullptr;
}
