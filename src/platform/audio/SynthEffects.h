#pragma once
// The effects a recipe runs over its mixed layers, in this order: distortion, bitcrush, echo.
// Buffers are interleaved with the given channel count. With wrap, the buffer is one period
// of a loop and the echo's repeats carry over its end into its start.
#include <vector>

#include "platform/audio/SoundRecipe.h"

namespace engine {

class SynthEffects {
public:
    static void Apply(const SoundEffects& effects, int channels, bool wrap, std::vector<float>& buffer);
    // How long the repeats of an echo stay audible after the dry sound ends, in seconds.
    static float EchoTail(const Echo& echo);

private:
    static void Distort(float amount, std::vector<float>& buffer);
    static void Crush(const Bitcrush& bitcrush, int channels, std::vector<float>& buffer);
    static void AddEcho(const Echo& echo, int channels, bool wrap, std::vector<float>& buffer);
};

}  // namespace engine
