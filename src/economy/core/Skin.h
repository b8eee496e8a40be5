#pragma once
// One look for a family of the player's units: the attachment each equipment slot shows at
// each upgrade level, and the perk flags the battle rules read. Every skin is one content
// record (content/Skins/<name>.json, format in content/formats/skins.md); the default skin is
// made in code, owns no attachments and has every perk off.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ContentReader;
struct VectorShape;
}

namespace Kelvora {

class Skin {
public:
    enum class SkinableUnit { MINER = 0, VORLASH = 1, ARCHER = 2, QUENRIK = 3, CASTLE_ARCHER = 4,
                              GIANT = 5, ZENDRITH = 6, STATUE = 7 };

    // The equipment slots of the unit skeletons that a skin dresses.
    static constexpr const char* SLOT_WEAPON = "weapon";
    static constexpr const char* SLOT_BAG = "bag";
    static constexpr const char* SLOT_HELMET = "helm";
    static constexpr const char* SLOT_QUIVER = "Quiver1";
    static constexpr const char* SLOT_ARROW = "Arrow1";

    // One equipment slot of the unit skeletons and its attachment per upgrade level.
    struct SlotMapping {
        std::string slotName;
        std::vector<std::string> attachments;
    };

    std::string name = "Default";
    SkinableUnit unit = SkinableUnit::MINER;
    int cost = 0;
    std::string title;
    // Localization terms, one per line.
    std::string description;
    std::vector<std::string> weaponAttachments;
    std::vector<std::string> bagAttachments;
    std::vector<std::string> quiverAttachments;
    std::vector<std::string> helmetAttachments;
    // The spear unit shows its shield in the arrow slot.
    std::vector<std::string> arrowAttachments;
    // The skin card's picture; none for the default skin.
    std::shared_ptr<const engine::VectorShape> icon;

    bool hasLifeSteal = false;
    bool hasDamageReflect = false;
    bool hasIncreasedBuildSpeed = false;
    bool hasDoubleIncreasedBuildSpeed = false;
    bool hasBuildCostDecrease = false;
    bool hasDoubleBuildCostDecrease = false;
    bool hasStunReduction = false;
    bool hasSlowWhenDamageEnemy = false;
    bool hasBonusToZombie = false;
    bool isResistantToPoison = false;
    bool hasUserControlledBurn = false;
    bool hasUserControlledFreeze = false;
    bool hasUserControlledSplash = false;
    bool hasUserControlledExtraSpeed = false;
    bool hasUserControlledSpeedAndAttackSpeed = false;
    bool hasExtraHealth = false;

    // The family's name as skin records write it ("VORLASH").
    static std::string_view FamilyName(SkinableUnit unit);

    // The description's terms, one per line.
    std::vector<std::string> DescriptionLines() const;

    // The five equipment slots in a fixed order: weapon, bag, helm, Quiver1, Arrow1.
    std::vector<SlotMapping> GetAllSlotMappings() const;
    // The style word: the name from its first capital on, that capital in lower case
    // ("minerGold" gives "gold", "Default" gives "default"); a name without capitals whole.
    std::string GetType() const;

    // Reads a skin record; the name comes from the resource, not from the record.
    void ReadContent(const engine::ContentReader& reader);

private:
    std::vector<std::string>* AttachmentsOf(const std::string& slotName);
    void ReadAttachments(const engine::ContentReader& reader);
    void ReadPerks(const engine::ContentReader& reader);
};

}  // namespace Kelvora
