#pragma once
// The player's two sound switches, music and effects, read once per run and written through
// on every change. Each pair of switches has a snapshot of the audio mixer that plays it.
#include <string>

class SoundSettingsData {
public:
    static constexpr const char* MUSIC_KEY = "isMusicEnabled";
    static constexpr const char* EFFECTS_KEY = "isEffectsEnabled";

    static void Load();
    static bool IsMusicEnabled();
    static bool IsSoundEnabled();
    static void SetMusicEnabled(bool value);
    static void SetEffectsEnabled(bool value);
    // Stores both switches and flushes the store.
    static void Save();
    static std::string GetAudioMixerSnapshotName();
    // Forgets what was read, so the next query reads the store again (a new store in tests).
    static void Unload();

private:
    static bool isMusicEnabled;
    static bool isEffectsEnabled;
    static bool isLoaded;
};
