/*
 * Passes each switch's change first to the stored settings and then to the mixer: the snapshot
 * name is asked for only after the new value is stored, so the blend starts from current settings.
 */
#include "app/core/SoundToggles.h"

#include "platform/audio/AudioEngine.h"
#include "platform/scene/AudioService.h"
#include "platform/ui/Toggle.h"
#include "storage/SoundSettingsData.h"

void SoundToggles::Bind(engine::Toggle* music, engine::Toggle* effects) {
    // Each call adds listeners, so a toggle bound twice would store and blend twice per change;
    // Show alone is enough to refresh it later.
    Show(music, effects);
    if (music) music->onValueChanged.AddListener([](bool on) { MusicToggle(on); });
    if (effects) effects->onValueChanged.AddListener([](bool on) { SoundToggle(on); });
}

void SoundToggles::Show(engine::Toggle* music, engine::Toggle* effects) {
    // Set without notifying, as the listener would store the value just read and start a blend.
    if (music) music->SetIsOnWithoutNotify(SoundSettingsData::IsMusicEnabled());
    if (effects) effects->SetIsOnWithoutNotify(SoundSettingsData::IsSoundEnabled());
}

void SoundToggles::MusicToggle(bool on) {
    SoundSettingsData::SetMusicEnabled(on);
    BlendToSettings();
}

void SoundToggles::SoundToggle(bool on) {
    SoundSettingsData::SetEffectsEnabled(on);
    BlendToSettings();
}

void SoundToggles::BlendToSettings() {
    // Without an audio engine the change is still stored; only the blend is skipped.
    if (engine::AudioEngine* audio = engine::AudioService::Current())
        audio->TransitionToSnapshot(SoundSettingsData::GetAudioMixerSnapshotName(), BLEND_SECONDS);
}
