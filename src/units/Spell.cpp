/*
 * Runs the life of an item power from template to removal. Create copies a template into the
 * world, Init ties the copy to a team, and Start runs the power's own OnCast on the first frame.
 * Update then watches the remaining time and destroys the object, which leads to OnEnd and removal
 * from the team's list. Init has to come before the first frame, as Start does nothing for a power
 * without a team.
 */
#include "units/Spell.h"

#include "battle/AssetCache.h"
#include "battle/Game.h"
#include "battle/Team.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace {

float Now() { return static_cast<float>(engine::Time::time()); }

std::optional<ShopData::Item> ItemNamed(const std::string& name) {
    for (int i = 0; i < ShopData::ITEM_COUNT; ++i) {
        const auto item = static_cast<ShopData::Item>(i);
        if (ShopData::ItemName(item) == name) return item;
    }
    return std::nullopt;
}

}  // namespace

Spell::Spell(const Spell& other)
    : engine::ComponentOf<Spell>(other), cooldown(other.cooldown), castTime(other.castTime), item(other.item),
      team(other.team) {}

void Spell::Describe(engine::Fields& f) {
    f.number("cooldown", cooldown, {MIN_LIFETIME, MAX_LIFETIME});
    f.reference("team", team);
}

void Spell::ReadContent(const engine::ContentReader& reader) {
    // Content without an item is valid: the power then enters no team list.
    if (!reader.Has("item")) return;
    const std::string name = reader.RequireString("item");
    item = ItemNamed(name);
    // The loot box has an item name as well, so the name search alone would let it through.
    if (!item || *item == ShopData::Item::BASIC_LOOT_BOX)
        throw reader.Error("item", "\"" + name + "\" is no item with a battle power");
}

std::optional<ShopData::Item> Spell::ItemOf(const engine::GameObject& spellTemplate) {
    const Spell* power = spellTemplate.GetComponent<Spell>();
    return power ? power->item : std::nullopt;
}

bool Spell::CanCreate(ShopData::Item item) { return AssetCache::GetSpellTemplate(item) != nullptr; }

Spell* Spell::Create(ShopData::Item item, engine::World& world) {
    const engine::GameObject* original = AssetCache::GetSpellTemplate(item);
    return original ? Create(*original, world) : nullptr;
}

Spell* Spell::Create(const engine::GameObject& spellTemplate, engine::World& world) {
    // The new power has no owner yet; the caller still has to call Init.
    return world.Instantiate(spellTemplate).GetComponent<Spell>();
}

bool Spell::MayCast(ShopData::Item item) {
    UnitType needed;
    switch (item) {
    case ShopData::Item::MINER_GOLD_RUSH: needed = UnitType::MINER; break;
    case ShopData::Item::VORLASH_RAGE: needed = UnitType::BERSERKER; break;
    case ShopData::Item::QUENRIK_MADNESS: needed = UnitType::VALKYRIE; break;
    // Every other item needs no particular unit, so it passes even when no battle is running.
    default: return true;
    }
    const Team* friendly = Game::instance ? Game::instance->friendlyTeam : nullptr;
    return friendly && friendly->NumberOfUnitsOfType(needed) > 0;
}

void Spell::Init(Team& owner) {
    team = &owner;
    // Counted from now, so the card that cast it is busy even before its first frame.
    castTime = Now();
    // A second cast of the same item takes over the entry while the older power lives on.
    if (item) owner.spells[*item] = this;
}

float Spell::GetCooldownRatioRemaining() const {
    // Avoids dividing by zero; such a power ends on its first Update.
    if (cooldown <= 0) return 0;
    // With a cooldown of 10, a power cast 4 seconds ago gives 1 - 0.4 = 0.6.
    return engine::mathf::Clamp01(1 - (Now() - castTime) / cooldown);
}

void Spell::Start() {
    // Counting restarts here, so the wait between Init and the first frame takes nothing from the
    // lifetime.
    castTime = Now();
    // A power nobody cast has no side to act for.
    if (team) OnCast();
}

void Spell::Update() {
    if (GetCooldownRatioRemaining() <= 0) gameObject().world()->Destroy(gameObject());
}

void Spell::OnDestroy() {
    // Comes before the early returns, so holders of Life see the end in every case.
    life.reset();
    // At a scene's end the battle and its teams may already be going.
    if (!team || !Game::instance) return;
    OnEnd();
    if (!item) return;
    auto entry = team->spells.find(*item);
    // The entry may by now belong to a newer cast of the same item, which has to stay listed.
    if (entry != team->spells.end() && entry->second == this) team->spells.erase(entry);
}

void Spell::PlayAtCamera(std::string_view sound, float volume, bool onlyIfOnScreen, int priority,
                         SoundManager::MIXER_GROUP group) {
    SoundManager::PlayRandomSound(sound, Game::CameraPosition(), volume, onlyIfOnScreen, priority, group);
}

void Spell::BuildUnits(UnitType type, int count) const {
    for (int i = 0; i < count; ++i) team->BuildUnit(type, true);
}
