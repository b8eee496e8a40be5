#pragma once
// Plays nothing but keeps time as a real device would: a sound is busy for its clip's length
// over its pitch, so channel limits and stealing behave as they do with sound. Records what
// was started, so tests can check what the player would have heard.
#include <deque>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace engine {

struct SilentPlayback {
    std::string clip;
    int channel = -1;
    Voice voice;
    float gain = 0;
};

class SilentAudioDevice : public AudioDevice {
public:
    static constexpr std::size_t HISTORY_LIMIT = 256;

    explicit SilentAudioDevice(int channels);

    std::string_view Name() const override { return "silent"; }
    int ChannelCount() const override { return static_cast<int>(channels.size()); }
    void StartChannel(int channel, const Voice& voice, float gain) override;
    void StopChannel(int channel) override;
    bool IsChannelPlaying(int channel) const override;
    void SetChannelGain(int channel, float gain) override;

    void StartMusic(const std::shared_ptr<const AudioClip>& clip, bool loop, float gain) override;
    void StopMusic() override;
    void SetMusicPaused(bool paused) override { music.paused = paused; }
    void SetMusicGain(float gain) override { music.gain = gain; }
    bool IsMusicPlaying() const override { return music.clip != nullptr; }

    void Update(float realDeltaSeconds) override;

    // The latest sounds started (at most HISTORY_LIMIT), oldest first; music is not listed.
    const std::deque<SilentPlayback>& Started() const { return started; }
    // The voice on a channel, nullptr when it is idle, and the gain it is heard at.
    const Voice* ChannelVoice(int channel) const;
    float ChannelGain(int channel) const { return channels.at(static_cast<std::size_t>(channel)).gain; }

    const AudioClip* MusicClip() const { return music.clip.get(); }
    float MusicGain() const { return music.gain; }
    bool IsMusicPaused() const { return music.paused; }
    bool IsMusicLooping() const { return music.loop; }

private:
    struct Channel {
        Voice voice;
        float gain = 0;
        float elapsed = 0;
        bool playing = false;
    };
    struct Music {
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        bool paused = false;
        float gain = 0;
        float elapsed = 0;
    };

    std::vector<Channel> channels;
    Music music;
    std::deque<SilentPlayback> started;
};

}  // namespace engine
