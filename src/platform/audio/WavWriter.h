#pragma once
// Writes a clip as a 16-bit PCM .wav, for listening to recipes outside the game
// (for example `sox sound.wav -d`, or any audio player).
#include <filesystem>

#include "platform/audio/AudioClip.h"

namespace engine {

// False when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const AudioClip& clip);

}  // namespace engine
