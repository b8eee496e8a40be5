/*
 * Passes the calls of the SaveProvider interface straight on to the one PreferenceStore it owns,
 * without changing keys or values. Overriding GetInt, GetFloat and GetString hides the base
 * class's other overloads of these names, so the using-declarations bring them back for callers
 * that hold this type directly.
 */
#pragma once
// The store as the engine keeps it: one file in the data folder, or memory only.
#include <filesystem>

#include "platform/PreferenceStore.h"
#include "storage/SaveProvider.h"

class PreferencesProvider : public SaveProvider {
public:
    // An empty folder keeps everything in memory.
    explicit PreferencesProvider(const std::filesystem::path& folder) : store(folder) {}

    using SaveProvider::GetFloat;
    using SaveProvider::GetInt;
    using SaveProvider::GetString;
    int32_t GetInt(const std::string& key, int32_t defaultValue) const override { return store.GetInt(key, defaultValue); }
    void SetInt(const std::string& key, int32_t value) override { store.SetInt(key, value); }
    float GetFloat(const std::string& key, float defaultValue) const override { return store.GetFloat(key, defaultValue); }
    void SetFloat(const std::string& key, float value) override { store.SetFloat(key, value); }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        return store.GetString(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) override { store.SetString(key, value); }
    bool HasKey(const std::string& key) const override { return store.HasKey(key); }
    void DeleteKey(const std::string& key) override { store.DeleteKey(key); }
    void DeleteAll() override { store.DeleteAll(); }
    // Hands the store's own result back to the caller.
    bool Save() override { return store.Save(); }

private:
    // Opened by the constructor. An exception from it has to get out, because Save::provider()
    // catches it and makes a memory-only store instead.
    engine::PreferenceStore store;
};
