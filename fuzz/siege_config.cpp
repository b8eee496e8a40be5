// Reads a custom wave configuration ("SiegeConfig.json") as the waves mode does. A
// ContentError naming the field is the expected answer to a bad file; a file that is accepted
// must keep the promises the wave battle relies on: every wave waits at least a second, sends
// a bounded number of units drawn from a pool that exists and holds alternatives, the pool
// "insane" answers an unknown wave kind, and the statue starts standing.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "Broken.h"
#include "platform/ContentReader.h"
#include "platform/Random.h"
#include "siege/WavesConfig.h"

namespace {

const std::string FILE_NAME = "SiegeConfig.json";

int UnitsIn(const std::vector<WaveUnit>& units) {
    int total = 0;
    for (const WaveUnit& unit : units) {
        if (unit.count <= 0) Broken("a spawn list holds only kinds with units");
        total += unit.count;
    }
    return total;
}

void CheckWave(const WavesConfig& config, const std::string& code) {
    if (config.GetWaveDelayInSeconds(code) < 1) Broken("every wave waits at least a second");
    for (int draw = 0; draw < 4; ++draw)
        if (UnitsIn(config.GetWaveRandomUnitsVariant(code)) > WavesConfig::MAX_UNITS_OF_A_WAVE)
            Broken("a wave sends a bounded number of units");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Random::InitState(1);
    WavesConfig config;
    try {
        const nlohmann::json json = engine::ContentReader::Parse(text, FILE_NAME);
        config = WavesConfig::Read(engine::ContentReader(json, FILE_NAME));
    } catch (const engine::ContentError&) {
        return 0;
    }
    if (config.waves.empty()) Broken("a configuration has waves");
    if (config.GetStartingStatueHealth() < 1) Broken("the statue starts standing");
    for (const WavesConfig::Wave& wave : config.waves) CheckWave(config, wave.variant);
    CheckWave(config, "\x01no such wave kind");
    return 0;
}
