/*
 * Connects class names in battle content to the functions that build the matching objects.
 * Register enters the units, the projectile and the effects, then RegisterPowers adds the item
 * powers. The helper functions put together objects that need more than one component, in a set
 * order. A few function pointers are also handed to the asset cache, the miner and the castle
 * guard, through which they reach power data and the castle archers.
 */
#include "units/UnitKinds.h"

#include "battle/AssetCache.h"
#include "battle/Miner.h"
#include "battle/TemplateReader.h"
#include "units/Archer.h"
#include "units/ArrowVolley.h"
#include "units/Arrow.h"
#include "units/BattleEffect.h"
#include "units/CastleArchers.h"
#include "units/Berserker.h"
#include "battle/BlockTick.h"
#include "units/Druid.h"
#include "units/EffectComponents.h"
#include "units/Giant.h"
#include "units/GiantBoss.h"
#include "units/GroundSlam.h"
#include "units/Ilvane.h"
#include "units/Jotun.h"
#include "units/MinerGoldRush.h"
#include "units/Minion.h"
#include "units/QuenrikMadness.h"
#include "units/SpawnIlvane.h"
#include "units/SpawnThor.h"
#include "units/SpearUpgradePicker.h"
#include "units/SummonElite.h"
#include "units/SummonGiant.h"
#include "units/SummonGoldenQuenrik.h"
#include "units/Thor.h"
#include "units/TurretPower.h"
#include "units/Valkyrie.h"
#include "units/VorlashRage.h"

namespace {

void ReadEffect(engine::GameObject& object, const engine::ContentReader& reader) {
    // The main component is added before the shared effect parts are read; ReadArrow keeps the
    // same order.
    TemplateReader::AddAndRead<BattleEffect>(object, reader);
    EffectComponents::Read(object, reader);
}

void ReadArrow(engine::GameObject& object, const engine::ContentReader& reader) {
    TemplateReader::AddAndRead<Arrow>(object, reader);
    EffectComponents::Read(object, reader);
}

void ReadGroundSlam(engine::GameObject& object, const engine::ContentReader& reader) {
    // A ground slam is a full battle effect first; its own component is added bare and reads
    // nothing from the content here.
    ReadEffect(object, reader);
    object.AddComponent<GroundSlam>();
}

void ReadBlockTick(engine::GameObject& object, const engine::ContentReader& reader) {
    ReadEffect(object, reader);
    // Unlike the ground slam, the block tick reads settings of its own, from the same content
    // entry as the effect.
    TemplateReader::AddAndRead<BlockTick>(object, reader);
}

void ReadSpearUpgradePicker(engine::GameObject& object, const engine::ContentReader& reader) {
    EffectComponents::Read(object, reader);
    // ReadContent lists the children the object has at that moment, so it comes last; a child
    // added afterwards would be missing from the list and never switched by level.
    object.AddComponent<SpearUpgradePicker>().ReadContent();
}

Miner::GoldRush ReadGoldRush(const Spell& power) {
    // Any power can be passed in. One of another class gives a default GoldRush instead of an
    // error, so the caller need not check the kind first.
    const auto* rush = dynamic_cast<const MinerGoldRush*>(&power);
    return rush ? Miner::GoldRush{rush->miningSpeedIncrease, rush->miningBagCapacityIncrease} : Miner::GoldRush{};
}

void RegisterPowers() {
    TemplateReader::RegisterClass("MinerGoldRush", &TemplateReader::AddAndRead<MinerGoldRush>);
    TemplateReader::RegisterClass("VorlashRage", &TemplateReader::AddAndRead<VorlashRage>);
    TemplateReader::RegisterClass("ArrowVolley", &TemplateReader::AddAndRead<ArrowVolley>);
    TemplateReader::RegisterClass("QuenrikMadness", &TemplateReader::AddAndRead<QuenrikMadness>);
    TemplateReader::RegisterClass("TurretPower", &TemplateReader::AddAndRead<TurretPower>);
    TemplateReader::RegisterClass("SummonElite", &TemplateReader::AddAndRead<SummonElite>);
    TemplateReader::RegisterClass("SummonGoldenQuenrik", &TemplateReader::AddAndRead<SummonGoldenQuenrik>);
    TemplateReader::RegisterClass("SummonGiant", &TemplateReader::AddAndRead<SummonGiant>);
    TemplateReader::RegisterClass("SpawnThor", &TemplateReader::AddAndRead<SpawnThor>);
    TemplateReader::RegisterClass("SpawnIlvane", &TemplateReader::AddAndRead<SpawnIlvane>);
    // Lets the asset cache ask a template which item it belongs to; a template with no power or no
    // item answers with none.
    AssetCache::ReadSpellItem = &Spell::ItemOf;
    // The miner gets plain numbers through this pointer and does not have to handle the power's
    // class.
    Miner::ReadGoldRush = &ReadGoldRush;
}

// The caller owns the new guard, while the team is passed on by address and stays owned elsewhere.
std::unique_ptr<CastleGuard> MakeCastleArchers(Team& team) { return std::make_unique<CastleArchers>(&team); }

}  // namespace

void UnitKinds::Register() {
    TemplateReader::RegisterUnitClass<Berserker>("Berserker");
    TemplateReader::RegisterUnitClass<Thor>("Thor");
    TemplateReader::RegisterUnitClass<Minion>("Minion");
    TemplateReader::RegisterUnitClass<Archer>("Archer");
    TemplateReader::RegisterUnitClass<Valkyrie>("Valkyrie");
    TemplateReader::RegisterUnitClass<Druid>("Druid");
    TemplateReader::RegisterUnitClass<Ilvane>("Ilvane");
    TemplateReader::RegisterUnitClass<Giant>("Giant");
    TemplateReader::RegisterUnitClass<GiantBoss>("GiantBoss");
    TemplateReader::RegisterUnitClass<Jotun>("Jotun");
    TemplateReader::RegisterClass("Arrow", &ReadArrow);
    TemplateReader::RegisterClass("BattleEffect", &ReadEffect);
    TemplateReader::RegisterClass("GroundSlam", &ReadGroundSlam);
    TemplateReader::RegisterClass("BlockTick", &ReadBlockTick);
    TemplateReader::RegisterClass("SpearUpgradePicker", &ReadSpearUpgradePicker);
    // Sets how a castle guard is made; unlike the entries above, it is not tied to a class name in
    // content.
    CastleGuard::RegisterMaker(&MakeCastleArchers);
    RegisterPowers();
}
