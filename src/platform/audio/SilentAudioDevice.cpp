/*
 * Tracks each sound and the music by elapsed time alone. StartChannel fills a channel's record and
 * logs it, Update adds time and passes finished sounds to StopChannel, and the queries read those
 * same records. A started sound stays busy until Update, StopChannel or a new start on its channel
 * changes that.
 */
#include "platform/audio/SilentAudioDevice.h"

namespace engine {

SilentAudioDevice::SilentAudioDevice(int channelCount) : channels(static_cast<std::size_t>(channelCount)) {}

void SilentAudioDevice::StartChannel(int channel, const Voice& voice, float gain) {
    channels.at(static_cast<std::size_t>(channel)) = {voice, gain, 0, true};
    started.push_back({voice.clip ? voice.clip->name() : "", channel, voice, gain});
    if (started.size() > HISTORY_LIMIT) started.pop_front();
}

void SilentAudioDevice::StopChannel(int channel) {
    Channel& stopped = channels.at(static_cast<std::size_t>(channel));
    stopped.playing = false;
    // Drops this channel's hold on the clip; the history entry keeps its own copy of the voice.
    stopped.voice.clip.reset();
}

bool SilentAudioDevice::IsChannelPlaying(int channel) const {
    return channels.at(static_cast<std::size_t>(channel)).playing;
}

void SilentAudioDevice::SetChannelGain(int channel, float gain) {
    channels.at(static_cast<std::size_t>(channel)).gain = gain;
}

void SilentAudioDevice::StartMusic(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) {
    // Replaces the whole record, so new music starts unpaused and from zero.
    music = {clip, loop, false, gain, 0};
}

void SilentAudioDevice::StopMusic() { music = {}; }

void SilentAudioDevice::Update(float realDeltaSeconds) {
    for (int c = 0; c < ChannelCount(); ++c) {
        Channel& channel = channels[static_cast<std::size_t>(c)];
        if (!channel.playing) continue;
        // At pitch 2, a delta of 0.25 s uses up 0.5 s of the clip.
        channel.elapsed += realDeltaSeconds * channel.voice.pitch;
        if (!channel.voice.loop && channel.elapsed >= channel.voice.clip->length()) StopChannel(c);
    }
    if (music.clip && !music.paused) {
        music.elapsed += realDeltaSeconds;
        if (!music.loop && music.elapsed >= music.clip->length()) StopMusic();
    }
}

const Voice* SilentAudioDevice::ChannelVoice(int channel) const {
    const Channel& found = channels.at(static_cast<std::size_t>(channel));
    return found.playing ? &found.voice : nullptr;
}

}  // namespace engine
