/*
 * Holds the two sound switches in static fields that are filled from the save store on first use.
 * The queries and setters call Load first, which does nothing once isLoaded is set, so callers
 * need no set-up. Each setter then writes both switches back and flushes the store.
 */
#include "storage/SoundSettingsData.h"

#include "storage/Save.h"

bool SoundSettingsData::isMusicEnabled = true;
bool SoundSettingsData::isEffectsEnabled = true;
bool SoundSettingsData::isLoaded = false;

namespace {
// Anything but 1 is off: a damaged value must not turn sound on that the player turned off.
constexpr int ON = 1;
}  // namespace

void SoundSettingsData::Load() {
    if (isLoaded) return;
    isMusicEnabled = Save::provider().GetInt(MUSIC_KEY, ON) == ON;
    isEffectsEnabled = Save::provider().GetInt(EFFECTS_KEY, ON) == ON;
    isLoaded = true;
}

bool SoundSettingsData::IsMusicEnabled() {
    Load();
    return isMusicEnabled;
}

bool SoundSettingsData::IsSoundEnabled() {
    Load();
    return isEffectsEnabled;
}

void SoundSettingsData::SetMusicEnabled(bool value) {
    // Loading comes first because Save writes both keys: without it, an unread effects switch
    // would be stored as its default and the player's choice lost.
    Load();
    isMusicEnabled = value;
    Save();
}

void SoundSettingsData::SetEffectsEnabled(bool value) {
    Load();
    isEffectsEnabled = value;
    Save();
}

void SoundSettingsData::Save() {
    SaveProvider& store = ::Save::provider();
    store.SetInt(EFFECTS_KEY, isEffectsEnabled ? ON : 0);
    store.SetInt(MUSIC_KEY, isMusicEnabled ? ON : 0);
    store.Save();
}

std::string SoundSettingsData::GetAudioMixerSnapshotName() {
    Load();
    if (isMusicEnabled) return isEffectsEnabled ? "MusicWithEffects" : "MusicWithNoEffects";
    return isEffectsEnabled ? "EffectsWithNoMusic" : "NoMusicNoEffects";
}

void SoundSettingsData::Unload() {
    isMusicEnabled = true;
    isEffectsEnabled = true;
    isLoaded = false;
}
