#pragma once
// The base of the item powers. A power is a short-lived scene object: Init enters it in its
// team's `spells` under its item, so units see the power as active; when its `cooldown` (its
// lifetime) has run out it destroys its object and leaves the team again, which frees the item
// card that cast it. Each power kind registers a maker under the name the item table gives it
// (ShopData::ItemData::power), so the item bar makes powers from data alone.
#include <functional>
#include <memory>
#include <string>

#include "economy/core/ShopData.h"
#include "platform/Component.h"

namespace engine {
class World;
}
class Team;

class Spell : public engine::ComponentOf<Spell> {
public:
    // Makes a power's object in the world and returns its Spell.
    using Maker = std::function<Spell&(engine::World& world)>;

    // Seconds of game time the power lasts.
    float cooldown = 10;
    float castTime = 0;
    ShopData::Item item = ShopData::Item::MINER_GOLD_RUSH;
    Team* team = nullptr;

    Spell() = default;
    // A copy has its own life: it never reports the original's end.
    Spell(const Spell& other);

    static void RegisterPower(const std::string& name, Maker maker);
    static void UnregisterPower(const std::string& name);
    // Whether the item's power is known, and a new one of it (null when it is not).
    static bool CanCreate(ShopData::Item item);
    static Spell* Create(ShopData::Item item, engine::World& world);

    // Powers that strengthen a kind need one of that kind in the friendly team.
    static bool MayCast(ShopData::Item item);
    void Init(Team& team);
    // 1 just cast, 0 once the time is up; never outside [0, 1].
    float GetCooldownRatioRemaining() const;
    // Expires when the power ends; lets holders tell a live power from a dangling pointer.
    std::weak_ptr<const void> Life() const { return life; }
    virtual bool AiShouldCast(const Team& /*team*/) const { return true; }

    void Describe(engine::Fields& f) override;
    void Start() final;
    void Update() override;
    void OnDestroy() override;

protected:
    // The power's own start, on its first frame.
    virtual void OnCast() {}

private:
    std::shared_ptr<const bool> life = std::make_shared<const bool>(true);
};
