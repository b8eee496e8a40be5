/*
 * Holds the process-wide wave configuration and a cursor over its list of waves. Every query goes
 * through Config(), which loads the configuration on first use, then looks up the current entry's
 * wave kind by its code. Next() moves the cursor, so the delay, icon and enemies of a wave have to
 * be asked for before it is called.
 */
#include "siege/Waves.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/CheckedFile.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/Resources.h"

std::optional<WavesConfig> Waves::config;
int Waves::currentWaveIndex = 0;
int Waves::currentWaveNumber = 0;

WavesConfig Waves::ReadDefaultConfig() { return WavesConfig::Read(engine::Resources::Load(DEFAULT_RESOURCE)->Reader()); }

std::string Waves::CustomConfigPath() { return engine::CheckedFile::InWorkingDirectory(CUSTOM_FILE); }

std::optional<WavesConfig> Waves::ReadCustomConfig() {
    const std::string path = CustomConfigPath();
    std::error_code missing;
    // With an error code passed in, exists() does not throw; a path that cannot be examined counts
    // as absent.
    if (!std::filesystem::exists(path, missing)) {
        engine::Log::Write("There is no custom Siege config in path " + path);
        return std::nullopt;
    }
    try {
        const nlohmann::json json = engine::ContentReader::ReadFile(path, path, engine::CheckedFile::OVERRIDE_LIMIT);
        return WavesConfig::Read(engine::ContentReader(json, path));
    } catch (const std::exception& error) {
        // The error names the file and the field; a half-checked file is never played.
        engine::Log::Write(std::string("[ERROR] Error while reading custom Waves config, the default waves are played: ") +
                           error.what());
        return std::nullopt;
    }
}

void Waves::LoadWavesConfig() {
    std::optional<WavesConfig> custom = ReadCustomConfig();
    // If reading the default throws, the assignment never happens and config keeps its former
    // state.
    config = custom ? std::move(custom) : ReadDefaultConfig();
    Reset();
}

const WavesConfig& Waves::Config() {
    if (!config) LoadWavesConfig();
    return *config;
}

void Waves::Reset() {
    currentWaveNumber = 0;
    currentWaveIndex = 0;
}

void Waves::Next() {
    // Loaded first: the first load resets the cursor.
    const int waves = static_cast<int>(Config().waves.size());
    ++currentWaveNumber;
    // The number keeps growing while the index stops at the last entry: with 3 waves, four calls
    // give numbers 1, 2, 3, 4 and indexes 1, 2, 2, 2.
    if (currentWaveIndex + 1 < waves) ++currentWaveIndex;
}

std::string Waves::GetCurrentWaveVariantCode() { return Config().waves[static_cast<size_t>(currentWaveIndex)].variant; }

int Waves::GetCurrentWaveDelayInSeconds() { return Config().GetWaveDelayInSeconds(GetCurrentWaveVariantCode()); }

std::string Waves::GetWaveIcon() { return Config().GetWaveIconCode(GetCurrentWaveVariantCode()); }

// Each call draws again, so a caller that needs the same units twice has to keep the list.
std::vector<WaveUnit> Waves::GetCurrentWaveEnemies() { return Config().GetWaveRandomUnitsVariant(GetCurrentWaveVariantCode()); }

int Waves::GetWaveReward(int waveNumber) {
    const std::vector<WavesConfig::Wave>& waves = Config().waves;
    const int last = static_cast<int>(waves.size()) - 1;
    // With 3 entries, wave 5 gives min(4, 2) = 2, the last one; the clamp needs a non-empty list,
    // which WavesConfig::Read ensures.
    const int index = std::clamp(waveNumber - 1, 0, last);
    return Config().GetWaveRewardRunesAmount(waves[static_cast<size_t>(index)].variant);
}

void Waves::Unload() {
    config.reset();
    Reset();
}
