/*
 * Dresses a menu figure by way of a real unit. WearerFor finds or makes the unit copy for a
 * family, and Dress gives the figure that unit's skeleton and skin, then lets the unit put the
 * gear on it. The copies stay under an inactive child of the figure, one for each family used, so
 * dressing the figure again reuses them.
 */
#include "economy/SkinFigure.h"

#include "app/visuals/CosmeticRandom.h"
#include "battle/AssetCache.h"
#include "battle/Unit.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/scene/SkeletonAnimation.h"
#include "platform/ui/SkeletonGraphic.h"
#include "units/Archer.h"

using Family = Kelvora::Skin::SkinableUnit;

namespace {

constexpr const char* WARDROBE = "Wardrobe";
constexpr float MAX_START_TIME = 1;

// Returns null when no template has this type. The template still belongs to the cache, so callers
// must copy it and not change it.
const engine::GameObject* TemplateOf(UnitType type) {
    for (const auto& [templateType, original] : AssetCache::ReadUnitTemplates())
        if (templateType == type) return original.get();
    return nullptr;
}

// The figure's own hidden copy of the family's unit, made on first use; the castle archers'
// is an archer turned.
Unit* WearerFor(engine::SkeletonGraphic& figure, Family family) {
    engine::GameObject& holder = figure.gameObject();
    engine::GameObject* wardrobe = holder.FindChild(WARDROBE);
    if (!wardrobe) {
        wardrobe = &holder.world()->Create(WARDROBE, &holder);
        // Switched off before any copy is put under it, so the copies do not show up beside the
        // figure.
        wardrobe->SetActive(false);
    }
    const std::string name(Kelvora::Skin::FamilyName(family));
    // Copies are kept by family name, not unit type: ARCHER and CASTLE_ARCHER share one unit type,
    // but the castle archer's copy is turned and must not serve the plain archer.
    if (engine::GameObject* kept = wardrobe->FindChild(name)) return kept->GetComponent<Unit>();
    const engine::GameObject* original = TemplateOf(SkinFigure::UnitTypeOf(family));
    if (!original) return nullptr;
    engine::GameObject& copy = holder.world()->Instantiate(*original, wardrobe);
    copy.name = name;
    auto* unit = copy.GetComponent<Unit>();
    if (auto* archer = dynamic_cast<Archer*>(unit); archer && family == Family::CASTLE_ARCHER)
        archer->TurnToCastleArcher();
    return unit;
}

bool IsCastleArcher(const Unit& unit) {
    const auto* archer = dynamic_cast<const Archer*>(&unit);
    return archer && archer->isCastleArcher;
}

}  // namespace

UnitType SkinFigure::UnitTypeOf(Family family) {
    switch (family) {
    case Family::VORLASH: return UnitType::BERSERKER;
    case Family::ARCHER: return UnitType::ARCHER;
    case Family::QUENRIK: return UnitType::VALKYRIE;
    case Family::ZENDRITH: return UnitType::DRUID;
    case Family::CASTLE_ARCHER: return UnitType::ARCHER;
    case Family::GIANT: return UnitType::GIANT;
    case Family::STATUE: return UnitType::STATUE;
    // MINER has no case of its own and is answered here, along with any value not listed above.
    default: return UnitType::MINER;
    }
}

bool SkinFigure::Dress(engine::SkeletonGraphic& figure, const Kelvora::Skin& skin, int level, bool standing) {
    return Dress(figure, skin.unit, skin, level, standing);
}

bool SkinFigure::Dress(engine::SkeletonGraphic& figure, Family family, const Kelvora::Skin& skin, int level,
                       bool standing) {
    Unit* wearer = WearerFor(figure, family);
    auto* look = wearer ? wearer->gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true) : nullptr;
    if (!look) return false;
    figure.SetSkeletonData(look->skeletonData());
    engine::Skeleton& skeleton = figure.skeleton();
    skeleton.SetSkin(wearer->skin);
    // Returning to the setup pose resets the slots, so it has to come after the skin is chosen and
    // before the head and gear go on; done later, it would undo them.
    skeleton.SetToSetupPose();
    // Goes on before the skin's gear, so that the gear has the last word on the slots it sets.
    if (IsCastleArcher(*wearer)) skeleton.SetAttachment(Unit::SLOT_HEAD, Archer::CASTLE_ARCHER_HEAD);
    wearer->SetSlotsForSkinSelect(skeleton, skin, level);
    // Stops what an earlier dressing left playing. If `standing` is false or the unit has no stand
    // animation, the figure then stays still.
    figure.state().ClearTracks();
    if (standing && !wearer->StandAnimations().empty())
        if (engine::TrackEntry* entry = figure.state().SetAnimation(0, wearer->StandAnimations().front(), true))
            entry->SetTrackTime(CosmeticRandom::Range(0.f, MAX_START_TIME));
    return true;
}
