#pragma once
// The one key-value store every record that outlives a run goes through. Keys are strings;
// a value is a 32-bit int, a float or a string. Writes stay in memory until Save(), which
// makes every earlier write durable. Reading a key that is absent (or holds another type)
// gives the default.
#include <cstdint>
#include <string>

class SaveProvider {
public:
    virtual ~SaveProvider() = default;

    virtual int32_t GetInt(const std::string& key, int32_t defaultValue) const = 0;
    int32_t GetInt(const std::string& key) const { return GetInt(key, 0); }
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    float GetFloat(const std::string& key) const { return GetFloat(key, 0); }
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    std::string GetString(const std::string& key) const { return GetString(key, ""); }
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // False when the writes could not be made durable (logged); they stay in memory.
    virtual bool Save() = 0;
};
