/*
 * Keeps a finite amount of gold and a list of the miners who hold a spot at it. A miner reserves a
 * spot, asks where to stand, extracts gold and gives the spot up, while stale entries are dropped
 * whenever space is checked or a spot is returned. The order of the list matters, because its
 * first entry decides who works on the near side. Start must run before any extraction, since it
 * records the full amount and scale that the shrinking pile is measured against.
 */
#include "battle/Mine.h"

#include <algorithm>
#include <memory>

#include "battle/Game.h"
#include "battle/Miner.h"
#include "battle/Ai.h"
#include "battle/Team.h"
#include "battle/TemplateReader.h"
#include "platform/Fields.h"
#include "platform/Resources.h"
#include "platform/scene/SkeletonAnimation.h"
#include "platform/scene/SpriteRenderer.h"

namespace {

void PutOnStage(engine::GameObject* object) {
    // The child objects are optional; the built-in plain mine has none.
    if (!object) return;
    for (auto* renderer : object->GetComponentsInChildren<engine::SpriteRenderer>(true)) renderer->sortingLayer = "Stage";
    for (auto* skeleton : object->GetComponentsInChildren<engine::SkeletonAnimation>(true)) skeleton->sortingLayer = "Stage";
}

}  // namespace

const engine::GameObject& Mine::Template() {
    if (engine::Resources::Exists(RESOURCE)) return *TemplateReader::Load(RESOURCE);
    // Built once and kept for the life of the program, so the returned reference stays valid.
    static const std::unique_ptr<engine::GameObject> plain = [] {
        auto object = engine::GameObject::CreateTemplate("Mine");
        object->AddComponent<Mine>();
        return object;
    }();
    return *plain;
}

void Mine::Describe(engine::Fields& f) {
    f.number("gold", gold, {1, 1000000});
    f.child("rocksSprite", rocksSprite);
    f.child("goldSprite", goldSprite);
    f.child("goldToScale", goldToScale);
    f.references("miners", miners);
}

void Mine::Start() {
    PutOnStage(rocksSprite);
    PutOnStage(goldSprite);
    engine::Transform& t = transform();
    Game::SetRenderLayer(gameObject(), t.position().y);
    // Taken here and not at construction, so that it reflects the gold read from the content.
    startingGold = gold;
    if (goldToScale) startingScale = goldToScale->transform().localScale.x;
    miners.clear();
    const float scale = Game::BattlefieldScale(t.position().y);
    t.localScale = {scale, scale, 1};
}

// ---- spots ----

void Mine::UpdateMiners() {
    std::erase_if(miners, [this](const Miner* miner) {
        return !miner || !miner->ai || miner->IsDead() || miner->ai->MineSought() != this;
    });
}

bool Mine::MinerAlreadyHasSpot(const Miner* miner) const {
    return std::find(miners.begin(), miners.end(), miner) != miners.end();
}

bool Mine::HasSpaceForMiner(const Miner* miner) {
    UpdateMiners();
    // A miner already on the list has space even at a full mine, so asking again does not turn it
    // away.
    return static_cast<int>(miners.size()) < MAX_MINERS_PER_MINE || MinerAlreadyHasSpot(miner);
}

bool Mine::ReserveSpotForMiner(Miner* miner) {
    // False means that no new spot was taken, either because the mine is full or because the miner
    // already holds one.
    if (!HasSpaceForMiner(miner) || MinerAlreadyHasSpot(miner)) return false;
    miners.push_back(miner);
    return true;
}

void Mine::RelinquishSpotForMiner(const Miner* miner) {
    UpdateMiners();
    std::erase(miners, miner);
}

engine::Vec3 Mine::GetMiningSpotForMiner(const Miner* miner) const {
    auto listed = std::find_if(miners.begin(), miners.end(), [miner](const Miner* m) { return m->id == miner->id; });
    // An empty list has equal begin and end, hence the second test; an unlisted miner gets the far
    // side. At x = 20 with direction 1 the first miner stands at 19 and the other at 21, and
    // direction -1 swaps them. When the first entry leaves, the second moves up and its spot
    // changes sides.
    const bool homeSide = listed == miners.begin() && listed != miners.end();
    const float d = static_cast<float>(miner->team->direction);
    const engine::Vec3 at = transform().position();
    return {at.x + (homeSide ? -MINING_OFFSET : MINING_OFFSET) * d, at.y, at.z};
}

// ---- gold ----

int Mine::ExtractGold(int amount) {
    // Asking for 50 with 30 left yields 30, and a negative amount yields 0, so gold cannot drop
    // below zero or grow.
    const int taken = std::clamp(amount, 0, gold);
    gold -= taken;
    if (goldToScale && startingGold > 0) {
        // Worked out from the starting scale each time, so rounding does not build up: 625 of 2500
        // gold left shows a quarter of the original size.
        const float left = startingScale * static_cast<float>(gold) / static_cast<float>(startingGold);
        goldToScale->transform().localScale = {left, left, 1};
    }
    if (gold == 0) gameObject().SetActive(false);
    return taken;
}
