#include "economy/core/SkinData.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <memory>

#include "platform/Resources.h"

using Kelvora::Skin;

Skin SkinData::none;
std::map<Skin::SkinableUnit, std::string> SkinData::currentSkinForEachUnit;
std::map<Skin::SkinableUnit, std::vector<std::string>> SkinData::purchasedSkins;

struct SkinData::Library {
    // A deque keeps the records where the units' pointers found them.
    std::deque<Skin> skins;
    std::map<Skin::SkinableUnit, SkinList> skinsForUnit;
};

namespace {

constexpr const char* FOLDER = "Skins";

const SkinData::SkinList& NoSkins() {
    static const SkinData::SkinList empty;
    return empty;
}

}  // namespace

const SkinData::Library& SkinData::Loaded() {
    static std::map<std::filesystem::path, std::unique_ptr<Library>> libraries;
    const std::filesystem::path& root = engine::Resources::Root();
    if (auto found = libraries.find(root); found != libraries.end()) return *found->second;
    auto library = std::make_unique<Library>();
    for (const auto& resource : engine::Resources::LoadAll(FOLDER)) {
        Skin skin;
        skin.name = std::filesystem::path(resource->path).filename().string();
        skin.ReadContent(resource->Reader());
        const bool taken = skin.name == none.name ||
                           std::any_of(library->skins.begin(), library->skins.end(),
                                       [&skin](const Skin& other) { return other.name == skin.name; });
        if (taken) throw engine::ContentError(resource->fileName, "", "another skin is named \"" + skin.name + "\"");
        library->skins.push_back(std::move(skin));
    }
    for (const Skin& skin : library->skins) library->skinsForUnit[skin.unit].push_back(&skin);
    return *libraries.emplace(root, std::move(library)).first->second;
}

const SkinData::SkinList& SkinData::GetSkins(Skin::SkinableUnit unit) {
    const Library& library = Loaded();
    auto found = library.skinsForUnit.find(unit);
    return found == library.skinsForUnit.end() ? NoSkins() : found->second;
}

const Skin& SkinData::GetSkinFromName(const SkinList& skins, const std::string& name) {
    for (const Skin* skin : skins)
        if (skin->name == name) return *skin;
    return none;
}

bool SkinData::IsPurchased(Skin::SkinableUnit unit, const std::string& skinName) {
    if (GetSkinFromName(GetSkins(unit), skinName).cost == 0) return true;
    auto bought = purchasedSkins.find(unit);
    return bought != purchasedSkins.end() &&
           std::find(bought->second.begin(), bought->second.end(), skinName) != bought->second.end();
}

const Skin& SkinData::GetCurrentSkin(Skin::SkinableUnit unit) {
    const SkinList& skins = GetSkins(unit);
    if (auto chosen = currentSkinForEachUnit.find(unit); chosen != currentSkinForEachUnit.end())
        return GetSkinFromName(skins, chosen->second);
    auto free = std::find_if(skins.begin(), skins.end(), [](const Skin* skin) { return skin->cost == 0; });
    if (free == skins.end()) return none;
    SetSkin(unit, (*free)->name, false);
    return **free;
}

bool SkinData::SetSkin(Skin::SkinableUnit unit, const std::string& skinName, bool /*isUserAction*/) {
    if (!IsPurchased(unit, skinName)) return false;
    currentSkinForEachUnit[unit] = skinName;
    return true;
}

std::optional<std::string> SkinData::GetAttachment(Skin::SkinableUnit unit, const std::string& skin,
                                                   const std::string& slot, int level) {
    const SkinList& skins = GetSkins(unit);
    if (skins.empty()) return std::nullopt;
    for (const Skin::SlotMapping& mapping : GetSkinFromName(skins, skin).GetAllSlotMappings()) {
        if (mapping.slotName != slot) continue;
        if (mapping.attachments.empty()) return std::string();
        const int last = static_cast<int>(mapping.attachments.size()) - 1;
        return mapping.attachments[static_cast<size_t>(std::clamp(level, 0, last))];
    }
    return std::nullopt;
}
