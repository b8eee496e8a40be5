#include "units/Spell.h"

#include <map>

#include "battle/Game.h"
#include "battle/Team.h"
#include "platform/Fields.h"
#include "platform/Math.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace {

std::map<std::string, Spell::Maker>& Makers() {
    static std::map<std::string, Spell::Maker> makers;
    return makers;
}

const Spell::Maker* MakerFor(ShopData::Item item) {
    const ShopData::ItemData* data = ShopData::GetItemData(item);
    if (!data || data->power.empty()) return nullptr;
    auto found = Makers().find(data->power);
    return found == Makers().end() ? nullptr : &found->second;
}

float Now() { return static_cast<float>(engine::Time::time()); }

}  // namespace

Spell::Spell(const Spell& other)
    : engine::ComponentOf<Spell>(other), cooldown(other.cooldown), castTime(other.castTime), item(other.item),
      team(other.team) {}

void Spell::Describe(engine::Fields& f) {
    f.number("cooldown", cooldown, {0, 3600});
    f.reference("team", team);
}

void Spell::RegisterPower(const std::string& name, Maker maker) { Makers()[name] = std::move(maker); }

void Spell::UnregisterPower(const std::string& name) { Makers().erase(name); }

bool Spell::CanCreate(ShopData::Item item) { return MakerFor(item) != nullptr; }

Spell* Spell::Create(ShopData::Item item, engine::World& world) {
    const Maker* maker = MakerFor(item);
    if (!maker) return nullptr;
    Spell& power = (*maker)(world);
    power.item = item;
    return &power;
}

bool Spell::MayCast(ShopData::Item item) {
    UnitType needed;
    switch (item) {
    case ShopData::Item::MINER_GOLD_RUSH: needed = UnitType::MINER; break;
    case ShopData::Item::VORLASH_RAGE: needed = UnitType::BERSERKER; break;
    case ShopData::Item::QUENRIK_MADNESS: needed = UnitType::VALKYRIE; break;
    default: return true;
    }
    const Team* friendly = Game::instance ? Game::instance->friendlyTeam : nullptr;
    return friendly && friendly->NumberOfUnitsOfType(needed) > 0;
}

void Spell::Init(Team& owner) {
    team = &owner;
    // Counted from now, so the card that cast it is busy even before its first frame.
    castTime = Now();
    owner.spells[item] = this;
}

float Spell::GetCooldownRatioRemaining() const {
    if (cooldown <= 0) return 0;
    return engine::mathf::Clamp01(1 - (Now() - castTime) / cooldown);
}

void Spell::Start() {
    castTime = Now();
    OnCast();
}

void Spell::Update() {
    if (GetCooldownRatioRemaining() <= 0) gameObject().world()->Destroy(gameObject());
}

void Spell::OnDestroy() {
    life.reset();
    // At a scene's end the battle and its teams may already be going.
    if (!team || !Game::instance) return;
    auto entry = team->spells.find(item);
    if (entry != team->spells.end() && entry->second == this) team->spells.erase(entry);
}
