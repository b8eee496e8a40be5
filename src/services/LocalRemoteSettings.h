#pragma once
// Remote settings from a file the player or a designer puts in the data folder,
// remote-settings.json: one JSON object of keys and values, {"isChristmas": true}. No file, or
// no folder, gives every default. The file is outside input: read only when it is a plain file
// up to CheckedFile::OVERRIDE_LIMIT; one that cannot be read or is no JSON object is logged
// once and every key keeps its default.
//
// While anyone listens and an engine runs, the file is watched from the engine's loop: the
// start-up update comes on the next frame, and every POLL_SECONDS of real time a changed file
// (its time, size or existence) is read again and announced. Make it with std::make_shared: the
// watch holds only a weak reference, so a service that is replaced is never called again.
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Routine.h"
#include "services/Listeners.h"
#include "services/RemoteSettingsService.h"

class LocalRemoteSettings : public RemoteSettingsService, public std::enable_shared_from_this<LocalRemoteSettings> {
public:
    static constexpr const char* FILE_NAME = "remote-settings.json";
    static constexpr float POLL_SECONDS = 2;

    explicit LocalRemoteSettings(std::filesystem::path folder);

    bool GetBool(const std::string& key, bool defaultValue) const override;
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue, std::int32_t min, std::int32_t max) const override;
    float GetFloat(const std::string& key, float defaultValue, float min, float max) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    int AddUpdateListener(Listener listener) override;
    void RemoveUpdateListener(int id) override;

private:
    // What tells a changed file from the one read.
    struct Stamp {
        bool exists = false;
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };

    std::filesystem::path File() const { return folder / FILE_NAME; }
    Stamp CurrentStamp() const;
    void Load();
    void Watch();
    // `alive` lives as long as the routine does: what `watch` sees.
    static engine::Routine Watching(std::weak_ptr<LocalRemoteSettings> settings, [[maybe_unused]] std::shared_ptr<const bool> alive);
    template <typename T, typename Read>
    T Value(const std::string& key, const T& defaultValue, Read read) const;
    void ReportOnce(const std::string& key, const std::string& problem) const;

    std::filesystem::path folder;
    nlohmann::json values = nlohmann::json::object();
    Stamp stamp;
    mutable std::set<std::string> reported;
    Listeners listeners;
    std::weak_ptr<const bool> watch;  // alive while the watch routine is
};
