#pragma once
// The skins of every family and which one the player wears on each unit type. Skin records
// come from the content folder "Skins", loaded once per content root (tests swap roots; units
// keep pointers to the records, so every loaded record lives as long as the process).
//
// The player's record (chosen and bought skins) is the store's key "skinData", a JSON object
// with "currentSkins" (unit type name to skin name) and "purchasedSkins" (unit type name to
// the bought names, free skins never listed). It is read once per run by the first query and
// written through on every change; a fresh game has nothing chosen and nothing bought, the
// free skins (cost 0) are owned, and the first free skin of a family is chosen the first time
// the family is asked for. The record names families by the unit type that wears them
// (VORLASH as "BERSERKER", QUENRIK as "VALKYRIE", ZENDRITH as "DRUID", GIANT as "GIANT"), the
// castle archers by their family's name "CASTLE_ARCHER"; the statue's skins are never bought
// or chosen (its sash follows the troops' set). A record
// that is not a JSON object is set aside (Save::SetAside) and the record starts fresh; a
// member naming no unit type, or a value of the wrong type, is skipped.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "economy/core/Skin.h"

class SkinData {
public:
    using SkinList = std::vector<const Kelvora::Skin*>;

    // The default skin: what enemies wear, and a family without a chosen or free skin.
    static Kelvora::Skin none;
    static constexpr const char* KEY = "skinData";
    // Bought names kept per family; a record listing more was not written by the game.
    static constexpr size_t MAX_PURCHASED = 256;

    // The player's record: chosen skin name per family; bought skin names per family. Which
    // family a unit type wears is the unit's business (UnitSkin).
    static std::map<Kelvora::Skin::SkinableUnit, std::string> currentSkinForEachUnit;
    static std::map<Kelvora::Skin::SkinableUnit, std::vector<std::string>> purchasedSkins;

    // A family's skins in load order; none for a family without records.
    static const SkinList& GetSkins(Kelvora::Skin::SkinableUnit unit);
    // The first skin of the list with that name, else the default skin.
    static const Kelvora::Skin& GetSkinFromName(const SkinList& skins, const std::string& name);
    static bool IsPurchased(Kelvora::Skin::SkinableUnit unit, const std::string& skinName);
    // False for no skin.
    static bool IsPurchased(const Kelvora::Skin* skin);
    static const Kelvora::Skin& GetCurrentSkin(Kelvora::Skin::SkinableUnit unit);
    // Chooses an owned skin and saves; false, changing nothing, for a skin the player does not own.
    static bool SetSkin(Kelvora::Skin::SkinableUnit unit, const std::string& skinName, bool isUserAction);
    // Buys a skin with gems (or for free): true when it is owned afterwards. Too few gems plays
    // "Error" and changes nothing. The gems and the skin are stored together, in one flush.
    static bool Purchase(Kelvora::Skin::SkinableUnit unit, const std::string& skinName, bool isFree);
    static bool Purchase(const Kelvora::Skin& skin, bool isFree);
    // The attachment a skin shows in an equipment slot at an upgrade level: none when the
    // family has no skins or the slot is not an equipment slot; "" when the skin lists nothing
    // for the slot (the skeleton's own attachment stays); else the entry at the level, the last
    // one for levels beyond the list. An unknown skin name reads as the default skin.
    static std::optional<std::string> GetAttachment(Kelvora::Skin::SkinableUnit unit, const std::string& skin,
                                                    const std::string& slot, int level);

    // Reads the player's record once per run; writes an empty one when there is none.
    static void Load();
    // Writes the record and flushes the store.
    static void Save();
    // Forgets the record read: the next query reads the store again.
    static void Unload();
    // The stored record as JSON, for --print-saves: null when there is none, an object with
    // "damaged" when it is not a JSON object. Reads the store only.
    static nlohmann::json StoredRecord();

private:
    struct Library;
    static bool isLoaded;

    static const Library& LoadedLibrary();
    static void ReadRecord(const nlohmann::json& record);
    // Into the store without flushing.
    static void Write();
};
