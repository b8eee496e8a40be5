#pragma once
// A test's saves start empty, in memory, never in a player's folder: the store is replaced and
// every process-wide record forgets what it had read, so the next query reads the new store.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "campaign/core/CampaignData.h"
#include "services/RateMenu.h"
#include "economy/core/ShopData.h"
#include "economy/core/SkinData.h"
#include "storage/Save.h"
#include "storage/SoundSettingsData.h"

namespace fresh_saves {

// An empty folder of this test process's own under the temporary directory, for a store.
inline std::filesystem::path EmptyFolder(const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("statuefall-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

// A store in `folder` (memory when empty) and records that have read nothing yet.
inline void Use(const std::filesystem::path& folder = {}) {
    Save::UseFolder(folder);
    SoundSettingsData::Unload();
    CampaignData::Unload();
    RateMenu::Unload();
    ShopData::Unload();
    SkinData::Unload();
}

}  // namespace fresh_saves
