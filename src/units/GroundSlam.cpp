#include "units/GroundSlam.h"

GroundSlam* GroundSlam::instance = nullptr;

void GroundSlam::Awake() {
    particles = gameObject().GetComponentInChildren<engine::ParticleEmitter>(true);
    instance = this;
}

void GroundSlam::OnDestroy() {
    if (instance == this) instance = nullptr;
}
