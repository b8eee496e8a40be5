/*
 * Dresses the statue from the player's progress and turns a matching set of skins into a steady
 * income and healing. Init picks the crown and, for the side with direction 1, compares the skins
 * of five unit kinds and stores the verdict in isAllSameSkin. FixedUpdate reads that flag on each
 * step, so a skin changed afterwards has no effect until SetupSkinSash runs again. The skin
 * selection reuses the sash sprites to preview a statue skin and leaves the flag alone.
 */
#include "battle/MainStatue.h"

#include <algorithm>

#include "battle/BattleContentNames.h"
#include "battle/Game.h"
#include "battle/IncomeText.h"
#include "battle/RuleHelpers.h"
#include "battle/Team.h"
#include "battle/UnitSkin.h"
#include "campaign/core/CampaignData.h"
#include "economy/core/SkinData.h"
#include "platform/Fields.h"
#include "platform/Time.h"
#include "platform/skeleton/Skeleton.h"

bool MainStatue::IsAllSameSkinSet(const std::array<std::string, 5>& setNames, const std::string& emptySetName) {
    const std::string& first = setNames.front();
    if (first == emptySetName || first == "default") return false;
    // Comparing with the first name is enough, and since the first was checked above, no other
    // entry can be the empty set or "default" either.
    return std::all_of(setNames.begin(), setNames.end(), [&first](const std::string& name) { return name == first; });
}

void MainStatue::Describe(engine::Fields& f) {
    Statue::Describe(f);
    f.number("scaleIncreasePerLevel", scaleIncreasePerLevel, {0, 10});
    f.number("passiveSashIncomeAwardPeriod", passiveSashIncomeAwardPeriod, {1, 600});
    f.number("sashHealPeriod", sashHealPeriod, {1, 600});
    f.children("crowns", crowns);
    for (SashSkin& sash : sashSkins) f.reference("sashSkins", sash.sprite);
}

// The sash looks pair a name with a child, which a plain list cannot say.
void MainStatue::ReadContent(const engine::ContentReader& reader) {
    Statue::ReadContent(reader);
    sashSkins.clear();
    for (const engine::ContentReader& entry : reader.Array("sashSkins"))
        sashSkins.push_back({entry.RequireString("name"),
                             BattleContentNames::RequireChild(entry, gameObject(), "sprite", entry.RequireString("sprite"))});
}

void MainStatue::Init(Team* newTeam) {
    Statue::Init(newTeam);
    SetUpgrades(*this);
    if (team->direction == 1) SetupSkinSash();
    // These are moments on the battle clock, not durations. With the default periods of 10 and 5,
    // the first income is due once Now() passes 13 and the first healing once it passes 6.5.
    lastSashIncomeUpdate = 3;
    lastSashHealTime = 1.5f;
}

void MainStatue::SetUpgrades(const Statue& statue) {
    // Level 1 belongs to index 0. Level 0 gives -1, which matches no index and hides all crowns.
    const int shown = CampaignData::GetUpgradeLevel("statue_income") - 1;
    for (int i = 0; i < static_cast<int>(crowns.size()); ++i) {
        engine::GameObject* crown = crowns[static_cast<size_t>(i)];
        if (!crown) continue;
        crown->SetActive(i == shown);
        Game::SetRenderLayer(*crown, statue.Y() - 0.1f);
    }
}

void MainStatue::SetUpgradesOnFigure(engine::Skeleton& skeleton) const {
    const int level = CampaignData::GetUpgradeLevel("statue_income");
    // Level 2 attaches "crown2"; at level 0 the slot keeps what it has.
    if (level > 0) skeleton.SetAttachment(FIGURE_CROWN_SLOT, FIGURE_CROWN + std::to_string(level));
}

void MainStatue::SetupSkinSash() {
    constexpr std::array<UnitType, 5> KINDS = {UnitType::MINER, UnitType::ARCHER, UnitType::BERSERKER,
                                               UnitType::VALKYRIE, UnitType::DRUID};
    std::array<std::string, 5> sets;
    for (size_t i = 0; i < KINDS.size(); ++i) sets[i] = UnitSkin::CurrentOf(KINDS[i]).GetType();
    isAllSameSkin = IsAllSameSkinSet(sets, SkinData::none.GetType());
    for (const SashSkin& sash : sashSkins)
        if (sash.sprite) sash.sprite->SetActive(isAllSameSkin && sash.name == sets.front());
}

void MainStatue::SetSlotsForSkinSelect(engine::Skeleton& /*skeleton*/, const Kelvora::Skin& skin, int /*level*/) {
    // For a skin of another kind this is false, which switches off all the sashes.
    const bool isStatueSkin = skin.unit == Kelvora::Skin::SkinableUnit::STATUE;
    for (const SashSkin& sash : sashSkins)
        if (sash.sprite) sash.sprite->SetActive(isStatueSkin && sash.name == skin.GetType());
}

void MainStatue::FixedUpdate() {
    // The flag stays false on a side whose sash was never set up, so that side gets neither gold
    // nor healing.
    if (team && isAllSameSkin) {
        PaySash();
        HealWithSash();
    }
    Statue::FixedUpdate();
}

void MainStatue::PaySash() {
    if (Now() - lastSashIncomeUpdate <= static_cast<float>(passiveSashIncomeAwardPeriod)) return;
    team->gold += SASH_INCOME;
    // Restarts from the present moment, so a step that comes late also delays the payments after
    // it.
    lastSashIncomeUpdate = Now();
    // The gold is already paid here; the friendly test decides just whether the text appears.
    if (!team->IsFriendly()) return;
    engine::Vec3 at = IncomeTextPosition();
    at.y += SASH_TEXT_LIFT;
    IncomeText::Show("GoldIncomeSash", at, "+" + std::to_string(SASH_INCOME));
}

void MainStatue::HealWithSash() {
    // At full health the timer is left alone, so a statue damaged long after its last healing is
    // healed on the next step rather than after a full period.
    if (health >= maxHealth || Now() - lastSashHealTime <= static_cast<float>(sashHealPeriod)) return;
    TakeHeal(SASH_HEAL, false, false);
    lastSashHealTime = Now();
}
