#pragma once
// The base of the item powers. A power is a short-lived scene object copied from its template
// (content folder "Spells", content/formats/spells.md): Init enters it in its team's `spells`
// under its item, so units see the power as active and read its numbers; when its `cooldown`
// (its lifetime) has run out it destroys its object and leaves the team again, which frees the
// item card that cast it. A power without an item (the leader giant's summon) enters no list.
#include <memory>
#include <optional>
#include <string_view>

#include "app/core/SoundManager.h"
#include "battle/UnitType.h"
#include "economy/core/ShopData.h"
#include "platform/Component.h"
#include "platform/ContentReader.h"

namespace engine {
class World;
}
class Team;

class Spell : public engine::ComponentOf<Spell> {
public:
    static constexpr float MIN_LIFETIME = 0.5f;
    static constexpr float MAX_LIFETIME = 600;

    // Seconds of game time the power lasts.
    float cooldown = 10;
    float castTime = 0;
    std::optional<ShopData::Item> item;
    Team* team = nullptr;

    Spell() = default;
    // A copy has its own life: it never reports the original's end.
    Spell(const Spell& other);

    // The item a power template belongs to (read by the asset cache), none for a template
    // that is no power or belongs to no item.
    static std::optional<ShopData::Item> ItemOf(const engine::GameObject& spellTemplate);
    // Whether the item has a power template, and a new power from it (null when it has none).
    static bool CanCreate(ShopData::Item item);
    static Spell* Create(ShopData::Item item, engine::World& world);
    static Spell* Create(const engine::GameObject& spellTemplate, engine::World& world);

    // Powers that strengthen a kind need one of that kind in the friendly team.
    static bool MayCast(ShopData::Item item);
    void Init(Team& team);
    // 1 just cast, 0 once the time is up; never outside [0, 1].
    float GetCooldownRatioRemaining() const;
    // Expires when the power ends; lets holders tell a live power from a dangling pointer.
    std::weak_ptr<const void> Life() const { return life; }
    // Whether a computer player holding the item would cast it now (MayCast aside).
    virtual bool AiShouldCast(const Team& /*team*/) const { return true; }

    void Describe(engine::Fields& f) override;
    void ReadContent(const engine::ContentReader& reader);
    void Start() final;
    void Update() override;
    void OnDestroy() override;

protected:
    // The power's own start, on its first frame.
    virtual void OnCast() {}
    // Its own end, before it leaves its team.
    virtual void OnEnd() {}

    static void PlayAtCamera(std::string_view sound, float volume, bool onlyIfOnScreen, int priority,
                             SoundManager::MIXER_GROUP group);
    // Built at the team's castle, counted in its population even past the limit.
    void BuildUnits(UnitType type, int count) const;

private:
    std::shared_ptr<const bool> life = std::make_shared<const bool>(true);
};
