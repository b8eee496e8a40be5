#pragma once
// Holds the one store. It is made on first use, in the folder given to UseFolder (the data
// folder of the run); until a folder is given, or when none is, it lives in memory, so
// headless runs and tests never touch a player's saves.
#include <filesystem>
#include <memory>

#include "storage/SaveProvider.h"

class Save {
public:
    static SaveProvider& provider();

    // Where the next store made keeps its file; drops the current one (saved or not), so
    // call it before anything is stored. Empty: memory only.
    static void UseFolder(const std::filesystem::path& folder);
    // A record that cannot be read is never written over: its stored text moves to the first
    // free key "<key>.damaged-<n>", where it stays for the player or support to see, and the
    // log says why. Returns the key it now has. The caller saves.
    static std::string SetAside(const std::string& key, const std::string& problem);
    static constexpr const char* DAMAGED_SUFFIX = ".damaged-";
    // A limit on the copies one key keeps, so a record damaged on every run cannot fill the store.
    static constexpr int MAX_DAMAGED_COPIES = 20;

    // Puts a store of the caller's in place (tests that need one that fails).
    static void UseProvider(std::unique_ptr<SaveProvider> provider);

private:
    static std::unique_ptr<SaveProvider> current;
    static std::filesystem::path folder;
};
