#include "storage/Save.h"

#include <exception>

#include "platform/Log.h"
#include "storage/PreferencesProvider.h"

std::unique_ptr<SaveProvider> Save::current;
std::filesystem::path Save::folder;

SaveProvider& Save::provider() {
    if (current) return *current;
    engine::Log::Write("[Save] Trying to instantiate PreferencesProvider");
    try {
        current = std::make_unique<PreferencesProvider>(folder);
    } catch (const std::exception& error) {
        // The game plays on with a store that keeps nothing rather than failing every record.
        engine::Log::Write(std::string("[ERROR][Save] ") + error.what());
        current = std::make_unique<PreferencesProvider>(std::filesystem::path());
    }
    return *current;
}

void Save::UseFolder(const std::filesystem::path& folder_) {
    folder = folder_;
    current.reset();
}

void Save::UseProvider(std::unique_ptr<SaveProvider> provider) { current = std::move(provider); }

std::string Save::SetAside(const std::string& key, const std::string& problem) {
    SaveProvider& store = provider();
    std::string aside;
    for (int copy = 1; copy <= MAX_DAMAGED_COPIES; ++copy) {
        aside = key + DAMAGED_SUFFIX + std::to_string(copy);
        if (!store.HasKey(aside)) break;
    }
    // With every copy taken the last one gives way: the newest damage is the one worth keeping.
    store.SetString(aside, store.GetString(key));
    store.DeleteKey(key);
    engine::Log::Write("[ERROR][Save] The record \"" + key + "\" is damaged (" + problem + "); kept it as \"" + aside + "\"");
    return aside;
}
