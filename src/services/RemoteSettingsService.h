#pragma once
// Settings served from outside the build (remotely tuned values, board ids): typed values by
// key, each read with the default the game has for it. A value of another type, outside its
// range or longer than TEXT_LIMIT gives the default, and the service logs that once for the
// values it holds, naming where they came from and the key.
//
// The update event tells listeners that values are in: once after start-up, when the service
// has its values, and again whenever they change. Listeners run on the main loop, on a later
// frame than the call that added them, in the order they were added.
#include <cstdint>
#include <functional>
#include <string>

class RemoteSettingsService {
public:
    using Listener = std::function<void()>;
    static constexpr size_t TEXT_LIMIT = 2048;

    virtual ~RemoteSettingsService() = default;

    virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
    virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue, std::int32_t min, std::int32_t max) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue, float min, float max) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;

    // Returns the id that removes the listener.
    virtual int AddUpdateListener(Listener listener) = 0;
    virtual void RemoveUpdateListener(int id) = 0;
};
