#include "battle/UnitsConfig.h"

#include <filesystem>

#include "battle/UtilsJSON.h"
#include "platform/ContentError.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace Units {

// The file's keys are the field names; a missing key keeps the default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Config::UnitAttributes, cost, health, maxHealth, attackDamage, attackRange,
                                                attackPushPower, attackRangeSecondLine, attackCooldownInSeconds,
                                                attackStunInSeconds, runModifier, runPower)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Config, jotun)

std::optional<Config> Config::instance;

Config::UnitAttributes Config::GetJotunConfig() { return Instance().jotun; }

const Config& Config::Instance() {
    if (!instance) {
        std::optional<Config> custom = GetCustomConfig();
        instance = custom ? *custom : GetDefaultConfig();
    }
    return *instance;
}

Config Config::GetDefaultConfig() {
    std::shared_ptr<const engine::Resource> resource = engine::Resources::Load(DEFAULT_RESOURCE);
    try {
        return Utils::JSON::Parse<Config>(resource->Json().dump());
    } catch (const nlohmann::json::exception& error) {
        throw engine::ContentError(resource->fileName, "jotun", error.what());
    }
}

std::string Config::CustomConfigPath() {
    std::error_code gone;
    const std::filesystem::path directory = std::filesystem::current_path(gone);
    // A working directory that was deleted holds no custom file, and "." finds none there either.
    return (gone ? std::string(".") : directory.string()) + CUSTOM_FILE;
}

std::optional<Config> Config::GetCustomConfig() {
    const std::string path = CustomConfigPath();
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) {
        engine::Log::Write("There is no custom Jotun config in path " + path);
        return std::nullopt;
    }
    try {
        return Utils::JSON::ParseFile<Config>(path);
    } catch (const std::exception& error) {
        // The language keeps no stack trace for an exception; the message says what failed.
        engine::Log::Write("Error while reading custom Jotun config in path " + path);
        engine::Log::Write(error.what());
        return std::nullopt;
    }
}

void Config::Unload() { instance.reset(); }

}  // namespace Units
