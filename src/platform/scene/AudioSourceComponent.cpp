/*
 * Plays a named clip on the engine AudioService holds at the time, through a source of its own or,
 * when music is set, as the engine's single music track. The settings are plain fields that Play
 * copies to the source, so a changed field is heard from the next Play on, while SetVolume also
 * reaches the running sound. The source is made on first use and remembers its engine; code that
 * touches it later first compares that engine with the current one. Music keeps no state here and
 * is recognised by its clip name.
 */
#include "platform/scene/AudioSourceComponent.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/scene/AudioService.h"

namespace engine {

// The source and sourceEngine are left out, so they start empty and null. A setting added to the
// class must be added to this list too, or copies lose its value.
AudioSourceComponent::AudioSourceComponent(const AudioSourceComponent& other)
    : ComponentOf<AudioSourceComponent>(other),
      clipName(other.clipName),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      group(other.group),
      priority(other.priority),
      playOnAwake(other.playOnAwake),
      music(other.music) {}

AudioSource* AudioSourceComponent::Source() {
    AudioEngine* audio = AudioService::Current();
    if (!audio) return nullptr;
    // Comparing engines catches a swap since the last call. After this block sourceEngine is the
    // current engine, which Play relies on when it looks up the clip.
    if (!source || sourceEngine != audio) {
        source.emplace(*audio);
        sourceEngine = audio;
    }
    return &*source;
}

bool AudioSourceComponent::OwnsMusic() const {
    const AudioEngine* audio = AudioService::Current();
    // Ownership goes by name, so two music components with the same clip both count as owners. The
    // track must still match while paused, since PlayMusic and Pause depend on that.
    return audio && audio->IsMusicPlaying() && audio->MusicName() == clipName;
}

void AudioSourceComponent::PlayMusic(AudioEngine& audio) {
    // Only this clip's own paused track is resumed; if another track is paused, this clip is
    // started instead.
    if (OwnsMusic() && audio.IsMusicPaused()) {
        audio.SetMusicPaused(false);
        return;
    }
    if (!audio.PlayMusic(clipName, loop))
        Log::Write("[ERROR][Audio] No sound named \"" + clipName + "\" for '" + gameObject().name + "'");
}

bool AudioSourceComponent::IsClipLoaded() const {
    const AudioEngine* audio = AudioService::Current();
    return audio && !clipName.empty() && audio->Clip(clipName) != nullptr;
}

void AudioSourceComponent::Play() {
    // A source without a clip name is one left silent on purpose (a level without music).
    if (clipName.empty()) return;
    if (music) {
        if (AudioEngine* audio = AudioService::Current()) PlayMusic(*audio);
        return;
    }
    AudioSource* player = Source();
    if (!player) return;
    // The clip is looked up again when clipName has changed since the last Play, and otherwise
    // reused.
    if (!player->clip || player->clip->name() != clipName) player->clip = sourceEngine->Clip(clipName);
    if (!player->clip) {
        Log::Write("[ERROR][Audio] No sound named \"" + clipName + "\" for '" + gameObject().name + "'");
        return;
    }
    player->volume = volume;
    player->pitch = pitch;
    player->loop = loop;
    player->group = group;
    player->priority = priority;
    // The position is taken once, at the start; nothing in this class moves a sound that is
    // already playing.
    player->position = transform().position();
    player->Play();
}

void AudioSourceComponent::Stop() {
    if (music) {
        // Without the ownership check, disabling this object would cut off a track that another
        // source has started since. OwnsMusic also guarantees that the current engine is not null.
        if (OwnsMusic()) AudioService::Current()->StopMusic();
        return;
    }
    // A source made for an engine that is gone must not touch it.
    if (source && sourceEngine == AudioService::Current()) source->Stop();
}

void AudioSourceComponent::Pause() {
    if (!music) Stop();
    else if (OwnsMusic()) AudioService::Current()->SetMusicPaused(true);
}

bool AudioSourceComponent::isPlaying() const {
    if (music) return OwnsMusic() && !AudioService::Current()->IsMusicPaused();
    return source && sourceEngine == AudioService::Current() && source->isPlaying();
}

void AudioSourceComponent::SetVolume(float newVolume) {
    volume = mathf::Clamp01(newVolume);
    if (!music && source && sourceEngine == AudioService::Current()) source->SetVolume(volume);
}

void AudioSourceComponent::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSourceComponent::OnDisable() { Stop(); }

void AudioSourceComponent::Read(const ContentReader& reader) {
    reader.AllowOnly({"clip", "volume", "pitch", "loop", "group", "priority", "playOnAwake", "music"});
    clipName = reader.RequireString("clip");
    // Checking here makes a misspelt clip fail while content is read, rather than as a log line at
    // the first Play.
    if (!Resources::Exists("sounds/" + clipName))
        throw reader.Error("clip", "no sound \"" + clipName + "\" (content/sounds/" + clipName + ".json)");
    volume = reader.Float("volume", volume);
    if (volume < 0 || volume > 1) throw reader.Error("volume", "must be from 0 to 1");
    pitch = reader.Float("pitch", pitch);
    if (pitch < AudioEngine::MIN_PITCH || pitch > AudioEngine::MAX_PITCH)
        throw reader.Error("pitch", "must be from 0.1 to 4");
    loop = reader.Bool("loop", loop);
    if (reader.Has("group")) {
        const std::string name = reader.RequireString("group");
        // NONE is matched before the parser is asked; both routes end in an optional, so one check
        // covers an unknown name.
        std::optional<MixerGroup> parsed = name == "NONE" ? std::optional(MixerGroup::NONE) : ParseMixerGroup(name);
        if (!parsed) throw reader.Error("group", "unknown mixer group \"" + name + "\"");
        group = *parsed;
    }
    priority = reader.Int("priority", priority);
    if (priority < 0 || priority > 256) throw reader.Error("priority", "must be from 0 to 256");
    playOnAwake = reader.Bool("playOnAwake", playOnAwake);
    music = reader.Bool("music", music);
}

}  // namespace engine
