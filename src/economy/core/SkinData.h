#pragma once
// The skins of every family and which one the player wears on each unit type. Skin records
// come from the content folder "Skins", loaded once per content root (tests swap roots; units
// keep pointers to the records, so every loaded record lives as long as the process).
//
// The player's record (chosen and bought skins) lives in memory with a fresh game's values:
// nothing chosen, nothing bought. Storing it and buying with gems come with the shop; until
// then the free skins (cost 0) are the owned ones and the first free skin of a family is
// chosen the first time the family is asked for.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "economy/core/Skin.h"

class SkinData {
public:
    using SkinList = std::vector<const Kelvora::Skin*>;

    // The default skin: what enemies wear, and a family without a chosen or free skin.
    static Kelvora::Skin none;
    // The player's record: chosen skin name per family; bought skin names per family. Which
    // family a unit type wears is the unit's business (UnitSkin).
    static std::map<Kelvora::Skin::SkinableUnit, std::string> currentSkinForEachUnit;
    static std::map<Kelvora::Skin::SkinableUnit, std::vector<std::string>> purchasedSkins;

    // A family's skins in load order; none for a family without records.
    static const SkinList& GetSkins(Kelvora::Skin::SkinableUnit unit);
    // The first skin of the list with that name, else the default skin.
    static const Kelvora::Skin& GetSkinFromName(const SkinList& skins, const std::string& name);
    static bool IsPurchased(Kelvora::Skin::SkinableUnit unit, const std::string& skinName);
    static const Kelvora::Skin& GetCurrentSkin(Kelvora::Skin::SkinableUnit unit);
    // Chooses an owned skin; false, changing nothing, for a skin the player does not own.
    static bool SetSkin(Kelvora::Skin::SkinableUnit unit, const std::string& skinName, bool isUserAction);
    // The attachment a skin shows in an equipment slot at an upgrade level: none when the
    // family has no skins or the slot is not an equipment slot; "" when the skin lists nothing
    // for the slot (the skeleton's own attachment stays); else the entry at the level, the last
    // one for levels beyond the list. An unknown skin name reads as the default skin.
    static std::optional<std::string> GetAttachment(Kelvora::Skin::SkinableUnit unit, const std::string& skin,
                                                    const std::string& slot, int level);

private:
    struct Library;
    static const Library& Loaded();
};
