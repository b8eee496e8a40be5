#include "platform/scene/AudioSourceComponent.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/scene/AudioService.h"

namespace engine {

AudioSourceComponent::AudioSourceComponent(const AudioSourceComponent& other)
    : ComponentOf<AudioSourceComponent>(other),
      clipName(other.clipName),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      group(other.group),
      priority(other.priority),
      playOnAwake(other.playOnAwake) {}

AudioSource* AudioSourceComponent::Source() {
    AudioEngine* audio = AudioService::Current();
    if (!audio) return nullptr;
    if (!source || sourceEngine != audio) {
        source.emplace(*audio);
        sourceEngine = audio;
    }
    return &*source;
}

void AudioSourceComponent::Play() {
    AudioSource* player = Source();
    // A source without a clip name is one left silent on purpose (a level without music).
    if (!player || clipName.empty()) return;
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
    player->position = transform().position();
    player->Play();
}

void AudioSourceComponent::Stop() {
    // A source made for an engine that is gone must not touch it.
    if (source && sourceEngine == AudioService::Current()) source->Stop();
}

bool AudioSourceComponent::isPlaying() const {
    return source && sourceEngine == AudioService::Current() && source->isPlaying();
}

void AudioSourceComponent::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSourceComponent::OnDisable() { Stop(); }

void AudioSourceComponent::Read(const ContentReader& reader) {
    reader.AllowOnly({"clip", "volume", "pitch", "loop", "group", "priority", "playOnAwake"});
    clipName = reader.RequireString("clip");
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
        std::optional<MixerGroup> parsed = name == "NONE" ? std::optional(MixerGroup::NONE) : ParseMixerGroup(name);
        if (!parsed) throw reader.Error("group", "unknown mixer group \"" + name + "\"");
        group = *parsed;
    }
    priority = reader.Int("priority", priority);
    if (priority < 0 || priority > 256) throw reader.Error("priority", "must be from 0 to 256");
    playOnAwake = reader.Bool("playOnAwake", playOnAwake);
}

}  // namespace engine
