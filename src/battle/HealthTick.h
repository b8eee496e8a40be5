#pragma once
// The floating number that pops out of a unit when it takes damage or heals: damage numbers
// arc up and fall, healing numbers rise and settle; both fade out from 80 % of their life and
// then put themselves back in their pool. It is drawn on the battle's floating-text canvas,
// outlined by its shadow copies. A number about one of the player's units wears a pale blue
// halo round its dark outline (the player's blue of the health bars and the HUD, lightened to
// stand out on the field): the side reads at a glance, the colour of the damage type keeps its
// dark edge and so stays readable, and numbers about the enemy stay plain.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/FloatingText.h"
#include "platform/Component.h"
#include "platform/ContentReader.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

class HealthTick : public engine::ComponentOf<HealthTick> {
public:
    enum class DisplayType : int32_t { NORMAL = 0, FIRE = 1, POISON = 2, CRIT = 3, HEALING = 4 };
    // The side of the unit the number is about.
    enum class Side { ENEMY, FRIENDLY };

    using Label = FloatingText::Label;

    static constexpr engine::Color NORMAL_COLOR{1, 0, 0, 1};
    static constexpr engine::Color FIRE_COLOR{1, 0.64705884f, 0, 1};
    static constexpr engine::Color POISON_COLOR{0, 1, 0, 1};
    static constexpr engine::Color CRIT_COLOR{1, 0.92156863f, 0.015686275f, 1};
    static constexpr engine::Color FRIENDLY_HALO_COLOR{0.62f, 0.8f, 1, 1};
    static constexpr FloatingText::Style DEFAULT_STYLE{0.42f, true, 4, 0.035f, {0, 0, 0, 1}};

    std::string text;
    engine::Color color;
    std::vector<Label> shadowTexts;
    DisplayType displayType = DisplayType::NORMAL;

    // The built-in "HealthTick" effect template, for content that gives none.
    static std::unique_ptr<engine::GameObject> CreateTemplate();

    // "lifeTime", "initialUpSpeed", "healingColor" and the drawing's references.
    void Describe(engine::Fields& f) override;
    // The text's look (FloatingText::ReadStyle).
    void ReadContent(const engine::ContentReader& reader);
    // `isCrit` and `percentOfTotal` do not change the look; `side` gives the halo.
    void init(int direction, engine::Vec3 position, const std::string& message, DisplayType type, bool isCrit,
              float percentOfTotal, Side side = Side::ENEMY);
    void Update() override;
    void LateUpdate() override;
    engine::Vec3 Velocity() const { return velocity; }
    const FloatingText& Drawing() const { return drawing; }

private:
    void Build(const FloatingText::Style& style);
    void Fade(float dt);
    void Move(float dt);

    FloatingText drawing;
    engine::Vec3 velocity;
    engine::Color normalColor{0, 0, 0, 1};
    engine::Color healingColor{0, 1, 0, 1};
    float initialUpSpeed = 6;
    float lifeTime = 0.7f;
    float elapsedTime = 0;
};
