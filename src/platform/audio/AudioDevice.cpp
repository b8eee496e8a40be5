/*
 * Chooses the sound backend and turns a pan into a gain for each side.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/audio/SilentAudioDevice.h"

namespace engine {

// Pan 0.5 gives 0.5 left and 1 right. Only the far side is lowered, so a centred voice is full on
// both.
StereoGains PanGains(float pan) { return {std::min(1.0f, 1.0f - pan), std::min(1.0f, 1.0f + pan)}; }

std::unique_ptr<AudioDevice> AudioDevice::Open(bool headless, int channels) {
    if (headless) return std::make_unique<SilentAudioDevice>(channels);
    std::string error;
    if (auto device = SdlAudioDevice::Open(channels, error)) return device;
    Log::Write("[Audio] Could not open the audio device (" + error + "); playing without sound");
    return std::make_unique<SilentAudioDevice>(channels);
}

}  // namespace engine
