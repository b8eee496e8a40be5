#pragma once
// The wave cursor of the waves mode over the one configuration of the process. The
// configuration is the file "SiegeConfig.json" in the working directory when it exists and
// passes every check of WavesConfig::Read, else the resource "Configs/DefaultSiegeConfig"; a
// custom file is never merged with the default. It is chosen on first use and kept for the life
// of the process. A rejected custom file is logged in one line naming the file, the field and
// the problem, and the default waves are played.
#include <optional>
#include <string>
#include <vector>

#include "siege/WavesConfig.h"

class Waves {
public:
    static constexpr const char* DEFAULT_RESOURCE = "Configs/DefaultSiegeConfig";
    static constexpr const char* CUSTOM_FILE = "/SiegeConfig.json";

    // Throws engine::ContentError when the shipped default is missing or fails a check.
    static WavesConfig ReadDefaultConfig();
    // None when there is no custom file or it is rejected; each case is logged.
    static std::optional<WavesConfig> ReadCustomConfig();
    static std::string CustomConfigPath();

    // Back to the first wave, none sent (each wave battle starts so).
    static void Reset();
    // A wave was sent: count it and move to the next entry, the last one repeating for ever.
    static void Next();

    static int GetWaveNumber() { return currentWaveNumber; }
    static int GetWaveIndex() { return currentWaveIndex; }
    static std::string GetCurrentWaveVariantCode();
    static int GetCurrentWaveDelayInSeconds();
    static std::string GetWaveIcon();
    static std::vector<WaveUnit> GetCurrentWaveEnemies();
    // The gems wave number `waveNumber` (from 1) pays once survived; past the list's end, the
    // last entry's.
    static int GetWaveReward(int waveNumber);
    static int GetStartingGold() { return Config().GetStartingGold(); }
    static int GetStatueMaxHealth() { return Config().GetStatueMaxHealth(); }
    static int GetStartingStatueHealth() { return Config().GetStartingStatueHealth(); }
    static std::vector<WaveUnit> GetStartingUnits() { return Config().GetStartingUnits(); }

    static const WavesConfig& Config();
    // Forgets the chosen configuration and the cursor, so the next use chooses again (tests).
    static void Unload();

private:
    static void LoadWavesConfig();

    static std::optional<WavesConfig> config;
    static int currentWaveIndex;
    static int currentWaveNumber;
};
