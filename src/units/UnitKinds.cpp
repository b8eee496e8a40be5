#include "units/UnitKinds.h"

#include "battle/TemplateReader.h"
#include "units/Archer.h"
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
#include "units/Minion.h"
#include "units/SpearUpgradePicker.h"
#include "units/Thor.h"
#include "units/Valkyrie.h"

namespace {

void ReadEffect(engine::GameObject& object, const engine::ContentReader& reader) {
    TemplateReader::AddAndRead<BattleEffect>(object, reader);
    EffectComponents::Read(object, reader);
}

void ReadArrow(engine::GameObject& object, const engine::ContentReader& reader) {
    TemplateReader::AddAndRead<Arrow>(object, reader);
    EffectComponents::Read(object, reader);
}

void ReadGroundSlam(engine::GameObject& object, const engine::ContentReader& reader) {
    ReadEffect(object, reader);
    object.AddComponent<GroundSlam>();
}

void ReadBlockTick(engine::GameObject& object, const engine::ContentReader& reader) {
    ReadEffect(object, reader);
    TemplateReader::AddAndRead<BlockTick>(object, reader);
}

void ReadSpearUpgradePicker(engine::GameObject& object, const engine::ContentReader& reader) {
    EffectComponents::Read(object, reader);
    object.AddComponent<SpearUpgradePicker>().ReadContent();
}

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
    CastleGuard::RegisterMaker(&MakeCastleArchers);
}
