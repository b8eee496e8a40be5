#pragma once
// Values over a particle's life (t from 0 at birth to 1 at death), linear between keys.
// Keys must be sorted by time; no keys means the neutral value.
#include <vector>

#include "platform/Math.h"

namespace engine {

struct FloatKey {
    float time = 0;
    float value = 1;
};

struct ColorKey {
    float time = 0;
    Color color;
};

class LifeCurve {
public:
    static float Evaluate(const std::vector<FloatKey>& keys, float t);
    static Color Evaluate(const std::vector<ColorKey>& keys, float t);
};

}  // namespace engine
