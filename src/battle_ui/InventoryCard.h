#pragma once
// One card of the item bar: the item's picture and count, and while the power it cast is
// running, a glowing marker and a cool-down sweep that empties as the power's time runs out.
// The card may cast again once that power has ended.
#include <memory>

#include "platform/Component.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine
class Spell;

class InventoryCard : public engine::ComponentOf<InventoryCard> {
public:
    engine::GameObject* activated = nullptr;
    engine::Image* cooldownImage = nullptr;
    engine::Image* picture = nullptr;
    engine::Text* count = nullptr;
    engine::Button* button = nullptr;
    engine::Animator* animator = nullptr;

    void Describe(engine::Fields& f) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    bool CanCast() const;
    void AttachSpell(Spell& power);
    // The power last cast from this card while it still exists.
    Spell* GetAttachedSpell() const;

private:
    // The power last cast from the card; a copy of a card has cast nothing.
    struct CastPower {
        CastPower() = default;
        CastPower(const CastPower&) {}
        CastPower& operator=(const CastPower&) { return *this; }
        Spell* spell = nullptr;
        std::weak_ptr<const void> life;
    };

    CastPower cast;
};
