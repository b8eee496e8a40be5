/*
 * Serves settings from a JSON file in a folder, giving the caller's default for a missing key or a
 * value that cannot be read as asked. Load fills the values at construction, and the getters share
 * Value, which turns a read error into one log line and the default. Adding a listener starts the
 * Watching routine if none runs; it polls the file's stamp, reloads on a change and then calls the
 * listeners.
 */
#include "services/LocalRemoteSettings.h"

#include "platform/CheckedFile.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {
const char* const TAG = "[RemoteSettings] ";
const char* const KEEPS_DEFAULTS = "; every setting keeps its default";
}  // namespace

LocalRemoteSettings::LocalRemoteSettings(std::filesystem::path folder_) : folder(std::move(folder_)) { Load(); }

// No folder and no file both give the default Stamp, so a file that stays absent does not look
// changed. The error_code overloads keep a file that vanishes between these calls from throwing.
LocalRemoteSettings::Stamp LocalRemoteSettings::CurrentStamp() const {
    if (folder.empty()) return {};
    std::error_code error;
    Stamp now;
    now.exists = std::filesystem::exists(File(), error);
    if (!now.exists) return {};
    now.time = std::filesystem::last_write_time(File(), error);
    const std::uintmax_t size = std::filesystem::file_size(File(), error);
    now.size = error ? 0 : size;
    return now;
}

void LocalRemoteSettings::Load() {
    // Emptied before the read, so a file that is gone, broken or not an object leaves the defaults
    // in force rather than the earlier values.
    values = nlohmann::json::object();
    reported.clear();
    // Taken before the read: if the file is written again meanwhile, the next poll sees a
    // different stamp and reloads. A stamp taken afterwards could hide that write.
    stamp = CurrentStamp();
    if (!stamp.exists) return;
    const std::string name = File().string();
    try {
        nlohmann::json read = engine::ContentReader::ReadFile(File(), name, engine::CheckedFile::OVERRIDE_LIMIT);
        if (!read.is_object()) {
            engine::Log::Write(TAG + name + ": expected an object of settings, got " + read.type_name() + KEEPS_DEFAULTS);
            return;
        }
        values = std::move(read);
    } catch (const engine::ContentError& error) {
        engine::Log::Write(TAG + std::string(error.what()) + KEEPS_DEFAULTS);
    }
}

template <typename T, typename Read>
T LocalRemoteSettings::Value(const std::string& key, const T& defaultValue, Read read) const {
    // A missing key is normal and gives the default silently; only a key that is present but
    // unusable is logged.
    if (!values.contains(key)) return defaultValue;
    try {
        return read(engine::ContentReader(values, File().string()));
    } catch (const engine::ContentError& error) {
        ReportOnce(key, error.what());
        return defaultValue;
    }
}

// The key is logged once until Load clears the set, however often a getter asks for it.
void LocalRemoteSettings::ReportOnce(const std::string& key, const std::string& problem) const {
    if (!reported.insert(key).second) return;
    engine::Log::Write(TAG + problem + "; the default is used");
}

bool LocalRemoteSettings::GetBool(const std::string& key, bool defaultValue) const {
    return Value(key, defaultValue, [&](const engine::ContentReader& reader) { return reader.RequireBool(key); });
}

std::int32_t LocalRemoteSettings::GetInt(const std::string& key, std::int32_t defaultValue, std::int32_t min, std::int32_t max) const {
    return Value(key, defaultValue, [&](const engine::ContentReader& reader) { return reader.Int(key, defaultValue, min, max); });
}

float LocalRemoteSettings::GetFloat(const std::string& key, float defaultValue, float min, float max) const {
    return Value(key, defaultValue, [&](const engine::ContentReader& reader) { return reader.Float(key, defaultValue, min, max); });
}

std::string LocalRemoteSettings::GetString(const std::string& key, const std::string& defaultValue) const {
    return Value(key, defaultValue, [&](const engine::ContentReader& reader) {
        std::string text = reader.RequireString(key);
        // Thrown inside Value, so a text over the limit is handled like a value of the wrong type.
        if (text.size() > TEXT_LIMIT)
            throw reader.Error(key, "longer than the limit of " + std::to_string(TEXT_LIMIT) + " bytes");
        return text;
    });
}

// Only a newly started routine makes a start-up call; a listener added while one is running first
// hears of the next change. Without an engine no watch starts, and a later call tries again.
int LocalRemoteSettings::AddUpdateListener(Listener listener) {
    const int id = listeners.Add(std::move(listener));
    Watch();
    return id;
}

void LocalRemoteSettings::RemoveUpdateListener(int id) { listeners.Remove(id); }

// The routine owns the token and watch only observes it, so an unexpired watch means a routine is
// still alive and a second is not started. The weak_from_this call needs this object to be owned
// by a shared_ptr; otherwise the routine ends at its first lock.
void LocalRemoteSettings::Watch() {
    if (!watch.expired() || !engine::Engine::HasCurrent()) return;
    auto alive = std::make_shared<const bool>(true);
    watch = alive;
    engine::Engine::Current().routines().Start(Watching(weak_from_this(), std::move(alive)));
}

engine::Routine LocalRemoteSettings::Watching(std::weak_ptr<LocalRemoteSettings> settings,
                                              [[maybe_unused]] std::shared_ptr<const bool> alive) {
    co_await engine::NextFrame{};
    for (bool startUp = true;; startUp = false) {
        {
            // Held only between waits, so a service dropped meanwhile is let go.
            std::shared_ptr<LocalRemoteSettings> self = settings.lock();
            // Ending here releases the token, so the next AddUpdateListener can start a new watch.
            if (!self || self->listeners.Empty()) co_return;
            // The first pass calls the listeners without comparing stamps; a file changed since
            // the last Load is picked up one poll later.
            const bool changed = !startUp && self->CurrentStamp() != self->stamp;
            if (changed) self->Load();
            // Comes after Load so that listeners read the new values. Here self also keeps the
            // service alive if a listener drops its last other owner.
            if (startUp || changed) self->listeners.CallAll();
        }
        co_await engine::WaitForSecondsRealtime(POLL_SECONDS);
    }
}
