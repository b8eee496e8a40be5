#pragma once
// One look for a family of the player's units, with the perk flags the battle rules read.
// The skin records, their attachments and the shop come with the skins' own work; the
// battle only needs the flags, which are all off on the default skin.
#include <string>

namespace Kelvora {

class Skin {
public:
    enum class SkinableUnit { MINER = 0, VORLASH = 1, ARCHER = 2, QUENRIK = 3, CASTLE_ARCHER = 4,
                              GIANT = 5, ZENDRITH = 6, STATUE = 7 };

    std::string name = "Default";
    SkinableUnit unit = SkinableUnit::MINER;
    int cost = 0;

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
};

}  // namespace Kelvora
