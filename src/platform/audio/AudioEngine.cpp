/*
 * Plays clips by name through a device, with the channel table recording which sound holds which
 * channel. Play chooses a channel, records the voice and starts it at its own volume times its
 * group's; later calls go through the handle and do nothing once the channel has passed to another
 * sound. Update has to run regularly, as it frees finished channels and moves playback times and
 * the mixer on. When mixer levels change, the new gains are sent to the busy channels and the
 * music.
 */
#include "platform/audio/AudioEngine.h"

#include <algorithm>

#include "platform/ContentError.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/audio/SoundRecipeParser.h"
#include "platform/audio/Synthesizer.h"

namespace engine {

namespace {

std::vector<std::filesystem::path> RecipeFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified. Sorting fixes which file wins when two recipes give the same
    // clip name: the later one.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

// The count is read from `device_` because the parameter has been moved from, so `device_` must be
// declared before `channels`.
AudioEngine::AudioEngine(std::unique_ptr<AudioDevice> device)
    : device_(std::move(device)), channels(device_->ChannelCount()) {}

// The device is silenced while the table and `music` still hold the clips being played.
AudioEngine::~AudioEngine() {
    for (int c = 0; c < channels.Count(); ++c)
        if (channels.IsBusy(c)) device_->StopChannel(c);
    device_->StopMusic();
}

void AudioEngine::LoadRecipes(const std::filesystem::path& folder) {
    // Errors name files as "sounds/Hit1.json", which is how a designer finds them.
    const std::filesystem::path normal = folder.lexically_normal();
    // A path such as "data/sounds/" has an empty file name, so its parent supplies "sounds".
    const std::string shown = (normal.has_filename() ? normal : normal.parent_path()).filename().string();
    if (!std::filesystem::is_directory(folder)) throw ContentError(shown, "", "no such sound folder");
    for (const auto& path : RecipeFiles(folder)) {
        const SoundRecipe recipe = SoundRecipeParser::Load(path, shown + "/" + path.filename().string());
        AddClip(std::make_shared<AudioClip>(Synthesizer::Render(recipe)));
    }
    const std::filesystem::path mixerFile = folder / MIXER_FILE;
    if (std::filesystem::exists(mixerFile)) {
        mixer_.Load(mixerFile, shown + "/" + std::string(MIXER_FILE));
        ApplyMixerLevels();
    }
}

void AudioEngine::AddClip(std::shared_ptr<const AudioClip> clip) {
    // Copied first, since the next line moves the clip away. A clip of the same name is replaced,
    // but voices already playing keep their share of the old one.
    const std::string name = clip->name();
    clips[name] = std::move(clip);
}

std::shared_ptr<const AudioClip> AudioEngine::Clip(std::string_view name) const {
    auto found = clips.find(name);
    return found == clips.end() ? nullptr : found->second;
}

std::vector<std::string> AudioEngine::ClipNames() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : clips) names.push_back(name);
    return names;
}

std::shared_ptr<const AudioClip> AudioEngine::FindReported(std::string_view name) {
    auto clip = Clip(name);
    // The insertion succeeds only the first time, so each missing name is logged once however
    // often it is asked for.
    if (!clip && reportedMissing.emplace(name).second)
        Log::Write("[Audio] No sound named \"" + std::string(name) + "\"");
    return clip;
}

SoundHandle AudioEngine::Play(std::string_view clipName, float volume, float pitch, MixerGroup group,
                              int priority, float pan) {
    auto clip = FindReported(clipName);
    if (!clip) return {};
    Voice voice;
    voice.clip = std::move(clip);
    voice.volume = volume;
    voice.pitch = pitch;
    voice.group = group;
    voice.priority = priority;
    voice.pan = pan;
    return Play(voice);
}

SoundHandle AudioEngine::Play(const Voice& request) {
    if (!request.clip) return {};
    Voice voice = request;
    voice.volume = mathf::Clamp01(voice.volume);
    voice.pitch = mathf::Clamp(voice.pitch, MIN_PITCH, MAX_PITCH);
    voice.pan = mathf::Clamp(voice.pan, -1, 1);
    // A sound that ended since the last Update must count as idle here, or the new one could
    // displace a playing sound or be dropped.
    ReleaseFinishedChannels();
    const int channel = channels.Choose(voice.priority);
    if (channel < 0) return {};
    // Busy here means that Choose picked a less important sound to give way.
    if (channels.IsBusy(channel)) device_->StopChannel(channel);
    const SoundHandle handle = channels.Assign(channel, voice);
    device_->StartChannel(channel, voice, GainOf(voice));
    return handle;
}

void AudioEngine::Stop(SoundHandle handle) {
    // A stale handle fails this test, so it cannot stop the newer sound on its channel.
    if (!channels.Holds(handle)) return;
    device_->StopChannel(handle.channel);
    channels.Release(handle.channel);
}

bool AudioEngine::IsPlaying(SoundHandle handle) const {
    // The table may still call a channel busy after the device has finished it, so both are asked.
    return channels.Holds(handle) && device_->IsChannelPlaying(handle.channel);
}

void AudioEngine::SetVolume(SoundHandle handle, float volume) {
    if (!channels.Holds(handle)) return;
    // Stored first, because the gain on the next line is worked out from the table's copy of the
    // voice.
    channels.SetVolume(handle.channel, mathf::Clamp01(volume));
    device_->SetChannelGain(handle.channel, GainOf(channels.VoiceOn(handle.channel)));
}

float AudioEngine::PlaybackTime(SoundHandle handle) const {
    return IsPlaying(handle) ? channels.PlaybackTime(handle.channel) : 0.0f;
}

bool AudioEngine::PlayMusic(std::string_view clipName, bool loop) {
    // Paused music counts as playing, so asking for the same clip again neither restarts nor
    // resumes it.
    if (music && music->name() == clipName && IsMusicPlaying()) return true;
    auto clip = FindReported(clipName);
    if (!clip) return false;
    music = std::move(clip);
    musicPaused = false;
    device_->StartMusic(music, loop, mixer_.MusicVolume());
    return true;
}

void AudioEngine::StopMusic() {
    device_->StopMusic();
    music.reset();
    musicPaused = false;
}

void AudioEngine::SetMusicPaused(bool paused) {
    musicPaused = paused;
    device_->SetMusicPaused(paused);
}

bool AudioEngine::IsMusicPlaying() const { return music && device_->IsMusicPlaying(); }

std::string AudioEngine::MusicName() const { return IsMusicPlaying() ? music->name() : ""; }

bool AudioEngine::TransitionToSnapshot(std::string_view name, float seconds) {
    if (!mixer_.TransitionTo(name, seconds)) return false;
    ApplyMixerLevels();
    return true;
}

void AudioEngine::Update(float realDeltaSeconds) {
    // The device goes first, so channels that finish in this step are released before the loop and
    // no longer mark their group busy.
    device_->Update(realDeltaSeconds);
    ReleaseFinishedChannels();
    AudioMixer::GroupFlags busy{};
    for (int c = 0; c < channels.Count(); ++c) {
        if (!channels.IsBusy(c)) continue;
        channels.Advance(c, realDeltaSeconds);
        const MixerGroup group = channels.VoiceOn(c).group;
        // NONE has no place in the flags, so it must not be used as an index.
        if (group != MixerGroup::NONE) busy[static_cast<int>(group)] = true;
    }
    if (mixer_.Update(realDeltaSeconds, busy)) ApplyMixerLevels();
}

void AudioEngine::SetListener(float centerX, float halfWidth) {
    listenerX = centerX;
    listenerHalfWidth = halfWidth;
}

float AudioEngine::PanAt(float x) const {
    // Without a width there is nothing to measure against, so sounds stay centred and the division
    // by zero is avoided.
    if (listenerHalfWidth <= 0) return 0;
    // With the centre at 10 and a half width of 8, x = 14 gives half of MAX_PAN, and 18 or more
    // gives all of it.
    return MAX_PAN * mathf::Clamp((x - listenerX) / listenerHalfWidth, -1, 1);
}

void AudioEngine::ReleaseFinishedChannels() {
    for (int c = 0; c < channels.Count(); ++c)
        if (channels.IsBusy(c) && !device_->IsChannelPlaying(c)) channels.Release(c);
}

float AudioEngine::GainOf(const Voice& voice) const {
    // Volume 0.5 in a group at 0.8 is heard at 0.4.
    return mathf::Clamp01(voice.volume * mixer_.GroupVolume(voice.group));
}

// Gains are worked out anew from the stored volumes, so repeated calls do not add up.
void AudioEngine::ApplyMixerLevels() {
    for (int c = 0; c < channels.Count(); ++c)
        if (channels.IsBusy(c)) device_->SetChannelGain(c, GainOf(channels.VoiceOn(c)));
    device_->SetMusicGain(mixer_.MusicVolume());
}

}  // namespace engine
