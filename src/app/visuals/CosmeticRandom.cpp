/*
 * Makes each draw through a SideStream over one shared state, which takes the place of the game's
 * generator until the function returns.
 */
#include "app/visuals/CosmeticRandom.h"

#include "platform/Random.h"

// Starts from a constant, so the same order of draws gives the same looks in every run.
uint64_t CosmeticRandom::state = 0x5f3759dfc0ffee11ULL;

float CosmeticRandom::Value() {
    // Named rather than a temporary, so that it lives until the value is drawn.
    const engine::Random::SideStream own(state);
    return engine::Random::Value();
}

float CosmeticRandom::Range(float min, float max) {
    const engine::Random::SideStream own(state);
    return engine::Random::Range(min, max);
}

int CosmeticRandom::Range(int min, int maxExclusive) {
    const engine::Random::SideStream own(state);
    return engine::Random::Range(min, maxExclusive);
}
