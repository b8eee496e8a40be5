/*
 * Reads the waves document into plain structs, checks it, and answers lookups by code during a
 * battle. Read takes the starting conditions, the pools, the wave kinds and the sequence in turn,
 * and checks references between them last, once all the lists are filled. Single fields are
 * bounded by the ranges in the Describe methods, while list sizes, codes and unit totals are
 * checked by the helper functions. At play time a wave's code leads to a wave kind, that to a
 * pool, and the pool to one randomly drawn alternative.
 */
#include "siege/WavesConfig.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "battle/Game.h"
#include "platform/ContentFields.h"
#include "platform/ContentReader.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "siege/SiegeModeUtils.h"

namespace {

using engine::ContentReader;

constexpr int FALLBACK_DELAY_SECONDS = 30;
constexpr const char* FALLBACK_ICON = "veryHard";

void RequireObject(const ContentReader& reader) {
    if (!reader.Json().is_object()) throw reader.Error("expected an object");
}

// Returns the entries of a required array once it is known to hold between 1 and `most` of them,
// all objects. The lower bound matters later: the wave cursor and the random draw both index into
// these lists without a default entry.
std::vector<ContentReader> Entries(const ContentReader& reader, std::string_view field, int most) {
    std::vector<ContentReader> entries = reader.RequireArray(field);
    if (entries.empty()) throw reader.Error(field, "must hold at least one entry");
    if (static_cast<int>(entries.size()) > most)
        throw reader.Error(field, "holds " + std::to_string(entries.size()) + " entries, at most " + std::to_string(most) + " are allowed");
    for (const ContentReader& entry : entries) RequireObject(entry);
    return entries;
}

// A code others refer to: present, short, and not taken by an earlier entry.
std::string ReadCode(const ContentReader& reader, std::set<std::string>& taken) {
    const std::string code = reader.RequireString("code");
    if (code.empty()) throw reader.Error("code", "must not be empty");
    // size() counts bytes, so a letter outside ASCII uses up more than one of the 64.
    if (code.size() > WavesConfig::MAX_CODE_LENGTH)
        throw reader.Error("code", "is longer than " + std::to_string(WavesConfig::MAX_CODE_LENGTH) + " characters");
    // insert() reports false in `second` when the code is already in the set, so one call both
    // tests and records it.
    if (!taken.insert(code).second) throw reader.Error("code", "\"" + code + "\" is used by an earlier entry");
    return code;
}

// Describe bounds each kind on its own and this function bounds the sum. For a wave, two kinds of
// 60 reach the limit of 120 exactly; one more unit of a third kind makes 121 and is refused.
WavesConfig::UnitsCount ReadUnitsCount(const ContentReader& reader, int mostInAll) {
    RequireObject(reader);
    WavesConfig::UnitsCount count;
    engine::ContentFields::ReadBlock(count, reader);
    int total = 0;
    // The sum runs over the spawn list, so a new kind has to be added to that mapping as well, or
    // it would be neither counted here nor sent.
    for (const WaveUnit& unit : SiegeMode::Utils::mapDifficultyVariantToWaveUnits(count)) total += unit.count;
    if (total > mostInAll)
        throw reader.Error("counts " + std::to_string(total) + " units in all, at most " + std::to_string(mostInAll) + " are allowed");
    return count;
}

WavesConfig::UnitsVariant ReadPool(const ContentReader& reader, std::set<std::string>& codes) {
    WavesConfig::UnitsVariant pool;
    pool.code = ReadCode(reader, codes);
    for (const ContentReader& entry : Entries(reader, "variants", WavesConfig::MAX_ALTERNATIVES))
        pool.variants.push_back(ReadUnitsCount(entry, WavesConfig::MAX_UNITS_OF_A_WAVE));
    return pool;
}

WavesConfig::WaveVariant ReadWaveVariant(const ContentReader& reader, std::set<std::string>& codes) {
    WavesConfig::WaveVariant variant;
    variant.code = ReadCode(reader, codes);
    // The member starts at 0, a wait the range forbids, so leaving it out gets an error of its
    // own.
    if (!reader.Has("delayInSeconds")) throw reader.Error("delayInSeconds", "must be given");
    engine::ContentFields::ReadBlock(variant, reader);
    return variant;
}

}  // namespace

// Counts from 0: a kind the document leaves out sends none.
void WavesConfig::UnitsCount::Describe(engine::Fields& f) {
    const engine::IntRange counts{0, MAX_UNITS_OF_A_KIND};
    f.number("miner", miner, counts);
    f.number("berserker", berserker, counts);
    f.number("archer", archer, counts);
    f.number("valkyrie", valkyrie, counts);
    f.number("druid", druid, counts);
    f.number("snowGiant", snowGiant, counts);
    f.number("jotun", jotun, counts);
}

// A statue of no health would fall before the first wave.
void WavesConfig::StartingConditions::Describe(engine::Fields& f) {
    f.number("gold", gold, {0, MAX_GOLD});
    f.number("statueMaxHealth", statueMaxHealth, {1, MAX_STATUE_HEALTH});
    f.number("statueHealth", statueHealth, {1, MAX_STATUE_HEALTH});
}

// A wait of 0 would send a wave every frame.
void WavesConfig::WaveVariant::Describe(engine::Fields& f) {
    // The code is not among these fields because ReadCode reads and checks it.
    f.text("name", name);
    f.text("iconCode", iconCode);
    f.text("enemyVariant", enemyVariant);
    f.number("delayInSeconds", delayInSeconds, {1, MAX_DELAY_SECONDS});
    f.number("rewardRunesAmount", rewardRunesAmount, {0, MAX_REWARD});
}

WavesConfig WavesConfig::Read(const ContentReader& reader) {
    RequireObject(reader);
    WavesConfig config;
    const ContentReader start = reader.RequireChild("startingConditions");
    RequireObject(start);
    // Absent members read as 0, which the ranges then refuse where 0 cannot be played.
    if (!start.Has("statueMaxHealth") || !start.Has("statueHealth"))
        throw start.Error(start.Has("statueMaxHealth") ? "statueHealth" : "statueMaxHealth",
                          "must be given: the statue needs health");
    engine::ContentFields::ReadBlock(config.startingConditions, start);
    // Starting units are optional; left out, all counts stay 0. Their total is held to the
    // population limit instead of the limit for a wave.
    if (start.Has("units"))
        config.startingConditions.units = ReadUnitsCount(start.RequireChild("units"), Game::POPULATION_LIMIT);

    // Two separate sets: a pool and a wave kind may share a code, two pools may not.
    std::set<std::string> poolCodes, variantCodes;
    for (const ContentReader& entry : Entries(reader, "enemyVariants", MAX_POOLS))
        config.enemyVariants.push_back(ReadPool(entry, poolCodes));
    for (const ContentReader& entry : Entries(reader, "waveVariants", MAX_WAVE_VARIANTS))
        config.waveVariants.push_back(ReadWaveVariant(entry, variantCodes));
    // A wave's code is not compared with the wave kinds here. An unknown one is accepted and gets
    // the fallback of GetWaveVariant when it is played, which is why CheckReferences insists on
    // the fallback pool.
    for (const ContentReader& entry : Entries(reader, "waves", MAX_WAVES)) config.waves.push_back({entry.RequireString("variant")});
    config.CheckReferences(reader);
    return config;
}

// Every pool a wave kind draws from exists, the fallback's among them.
void WavesConfig::CheckReferences(const ContentReader& reader) const {
    if (!FindPool(FALLBACK_POOL))
        throw reader.Error("enemyVariants", std::string("has no pool \"") + FALLBACK_POOL + "\", which a wave of an unknown kind draws from");
    // The array is fetched again only to place the error at the right entry. Read adds one wave
    // kind per entry in document order, so index i means the same in both lists.
    const std::vector<ContentReader> entries = reader.RequireArray("waveVariants");
    for (size_t i = 0; i < waveVariants.size(); ++i)
        if (!FindPool(waveVariants[i].enemyVariant))
            throw entries[i].Error("enemyVariant", "names no pool of \"enemyVariants\": \"" + waveVariants[i].enemyVariant + "\"");
}

// The result points into enemyVariants and holds only while that vector is unchanged; null means
// that no pool has this code.
const WavesConfig::UnitsVariant* WavesConfig::FindPool(const std::string& code) const {
    auto found = std::find_if(enemyVariants.begin(), enemyVariants.end(), [&](const UnitsVariant& pool) { return pool.code == code; });
    return found == enemyVariants.end() ? nullptr : &*found;
}

// Returned by value, since the fallback is a local built for the call.
WavesConfig::WaveVariant WavesConfig::GetWaveVariant(const std::string& code) const {
    for (const WaveVariant& variant : waveVariants)
        if (variant.code == code) return variant;
    if (reportedUnknownCodes.insert(code).second) engine::Log::Write("[ERROR] Can't find wave variant '" + code + "'");
    WaveVariant fallback;
    fallback.iconCode = FALLBACK_ICON;
    fallback.enemyVariant = FALLBACK_POOL;
    fallback.delayInSeconds = FALLBACK_DELAY_SECONDS;
    return fallback;
}

std::vector<WaveUnit> WavesConfig::GetWaveRandomUnitsVariant(const std::string& code) const {
    const UnitsVariant* pool = FindPool(GetWaveVariant(code).enemyVariant);
    // A configuration that was read has every pool its kinds name, each with alternatives.
    if (!pool || pool->variants.empty()) return {};
    // The draw is used directly as an index: with 3 alternatives it has to be 0, 1 or 2.
    const int drawn = engine::Random::Range(0, static_cast<int>(pool->variants.size()));
    return SiegeMode::Utils::mapDifficultyVariantToWaveUnits(pool->variants[static_cast<size_t>(drawn)]);
}

int WavesConfig::GetStartingStatueHealth() const {
    // The document may give more health than the maximum: 500 with a maximum of 300 starts at 300.
    return std::min(startingConditions.statueMaxHealth, startingConditions.statueHealth);
}

std::vector<WaveUnit> WavesConfig::GetStartingUnits() const {
    return SiegeMode::Utils::mapDifficultyVariantToWaveUnits(startingConditions.units);
}
