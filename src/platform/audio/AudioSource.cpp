/*
 * Copies its public settings into a Voice at each Play and keeps the returned handle, through
 * which later calls reach that sound.
 */
#include "platform/audio/AudioSource.h"

namespace engine {

AudioSource::AudioSource(AudioEngine& audio_) : audio(&audio_) {}

void AudioSource::Play() {
    // Comes before the clip check, so Play without a clip still ends the previous sound.
    Stop();
    if (!clip) return;
    Voice voice;
    voice.clip = clip;
    voice.volume = volume;
    voice.pitch = pitch;
    voice.pan = audio->PanAt(position.x);
    voice.loop = loop;
    voice.priority = priority;
    voice.group = group;
    handle = audio->Play(voice);
}

void AudioSource::Stop() {
    audio->Stop(handle);
    handle = {};
}

void AudioSource::SetVolume(float newVolume) {
    volume = newVolume;
    audio->SetVolume(handle, newVolume);
}

bool AudioSource::isPlaying() const { return audio->IsPlaying(handle); }

float AudioSource::time() const { return audio->PlaybackTime(handle); }

}  // namespace engine
