#pragma once
// A state-variable filter (trapezoidal form): stable while its cutoff moves, which the
// sweeping filters of the recipes need.
#include "platform/audio/SoundRecipe.h"

namespace engine {

class SynthFilter {
public:
    SynthFilter(FilterType type, float resonance);
    void SetCutoff(float hz);
    float Process(float input);

private:
    FilterType type;
    float damping;
    float a1 = 0, a2 = 0, a3 = 0;
    float state1 = 0, state2 = 0;
};

}  // namespace engine
