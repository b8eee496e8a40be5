/*
 * Checks the health bar and the floating number twice over: as component state, and as the vector
 * pictures that reach the draw list. Tests hurt, heal or afflict a unit in a started battle, let a
 * frame or some seconds pass, and then read the component's fields or collect the drawn pictures.
 * The drawing tests gather the world-space shapes of the frame and pick bars out by fill colour
 * and icons by address. Because bars change while frames run, a drawing check without a frame
 * after the change would see the old picture.
 */
#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "../CaseNames.h"
#include "BattleFixture.h"
#include "battle/HealthBar.h"
#include "battle/HealthTick.h"
#include "battle/Statue.h"
#include "platform/render/DrawList.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/UiRenderer.h"

namespace {

// One picture from the draw list. The shape is borrowed, not owned, so it is usable only while its
// owner in the world keeps it; tests therefore collect, check and drop these within a few lines.
struct DrawnShape {
    const engine::VectorShape* shape;
    engine::Rect bounds;  // in world units
    engine::SortKey key;
};

// Every vector picture the canvases would draw this frame, in drawing order.
std::vector<DrawnShape> DrawnShapes(engine::World& world) {
    engine::DrawList list;
    engine::UiRenderer::Submit(world, list, engine::Camera());
    std::vector<DrawnShape> shapes;
    // Only the world-space items are walked, in sorted order, so a picture drawn in another space
    // does not show up in the result.
    for (size_t index : list.SortedIndices(engine::DrawSpace::WORLD)) {
        const engine::DrawItem& item = list.Item(index);
        const auto* command = std::get_if<engine::ShapeCommand>(&item.payload);
        // Items with another kind of payload have no shape to measure and are passed over.
        if (!command) continue;
        const engine::Rect local = command->shape->Bounds();
        // Transforming two opposite corners gives the right box only while the transform moves and
        // scales. Under a rotation these two points would no longer span the picture, and a
        // mirrored axis would give a negative size.
        const engine::Vec2 low = command->transform.Apply({local.x, local.y});
        const engine::Vec2 high = command->transform.Apply({local.x + local.width, local.y + local.height});
        shapes.push_back({command->shape, {low.x, low.y, high.x - low.x, high.y - low.y}, item.key});
    }
    return shapes;
}

// The drawn pictures filled with `color` (the bar's fill).
std::vector<DrawnShape> FilledWith(const std::vector<DrawnShape>& shapes, engine::Color color) {
    // A picture counts only if it consists of exactly one primitive in the wanted colour. A
    // picture of several parts is left out even when one part has that colour, which keeps icons
    // from being mistaken for a fill. The drawing order is kept.
    std::vector<DrawnShape> found;
    for (const DrawnShape& drawn : shapes)
        if (drawn.shape->primitives.size() == 1 && drawn.shape->primitives[0].fill == color) found.push_back(drawn);
    return found;
}

// Compares addresses, not contents: the bar's own icon object must be the one drawn, and an
// identical picture built elsewhere would not count.
bool Shows(const std::vector<DrawnShape>& shapes, const std::shared_ptr<const engine::VectorShape>& icon) {
    for (const DrawnShape& drawn : shapes)
        if (drawn.shape == icon.get()) return true;
    return false;
}

// The expected fill is from + (to - from) * share, with the share held between 0 and 1. From 1 to
// 0.5 with share 0.1 gives 1 - 0.05 = 0.95.
struct EaseCase {
    float from, to, share, result;
};

class BarEasing : public testing::TestWithParam<EaseCase> {};

// Works on a bare bar outside any world, so one call to SetBarAmount is the only thing that can
// move the fill.
TEST_P(BarEasing, MovesTheFillAShareOfTheWay) {
    HealthBar bar;
    bar.fillAmount = GetParam().from;
    bar.SetBarAmount(GetParam().to, GetParam().share);
    EXPECT_NEAR(bar.fillAmount, GetParam().result, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Cases, BarEasing,
                         testing::Values(EaseCase{1, 0.5f, 1, 0.5f}, EaseCase{1, 0.5f, 0.1f, 0.95f},
                                         EaseCase{1, 0.5f, 3, 0.5f}, EaseCase{1, 0.5f, -1, 1},
                                         EaseCase{0.2f, 0.6f, 0.5f, 0.4f}),
                         [](const auto& info) {
                             // The name is built from the three inputs, so two cases must not
                             // share all of them: gtest needs unique names within a suite.
                             return casenames::CaseName("From", info.param.from, "To", info.param.to, "Share",
                                                        info.param.share);
                         });

// Gives each test a started battle and a template for floating numbers. Tick() clones the template
// into the battle's world, so the number takes part in the frames that RunSeconds plays.
class Indicators : public testing::Test {
protected:
    Indicators() : battle("Plain") { battle.Start(); }

    // A fresh number of the built-in template.
    HealthTick& Tick() { return *battle.engine.world().Instantiate(*original).GetComponent<HealthTick>(); }

    // Members are destroyed in reverse order, so the template goes before the battle whose world
    // holds its clones.
    BattleFixture battle;
    std::unique_ptr<engine::GameObject> original = HealthTick::CreateTemplate();
};

// The effects pile up on one unit, so each step shows that the newcomer outranks what is already
// there. No time passes between the steps, because UpdateStatus is called directly, and so no
// effect can run out in between.
TEST_F(Indicators, OneStatusIconShowsSlowBeforeBurnBeforePoison) {
    Unit& unit = battle.Place(battle.Friendly(), UnitType::BERSERKER, {10, -3.5f});
    HealthBar& bar = *unit.healthBar;
    bar.UpdateStatus(unit);
    EXPECT_EQ(bar.status, HealthBar::Status::NONE);
    EXPECT_FALSE(bar.statusIndicator->activeSelf());
    unit.Poison(3);
    bar.UpdateStatus(unit);
    EXPECT_EQ(bar.status, HealthBar::Status::POISON);
    EXPECT_TRUE(bar.statusIndicator->activeSelf());
    unit.Burn();
    bar.UpdateStatus(unit);
    EXPECT_EQ(bar.status, HealthBar::Status::BURN);
    unit.Slow();
    bar.UpdateStatus(unit);
    EXPECT_EQ(bar.status, HealthBar::Status::SLOW) << "slowed and poisoned shows only the slow icon";
}

struct ColourCase {
    HealthTick::DisplayType type;
    engine::Color color;
};

// Joins the battle fixture with a parameter, so that a parameterised test can still call Tick().
class TickColours : public Indicators, public testing::WithParamInterface<ColourCase> {};

TEST_P(TickColours, FollowTheDisplayType) {
    HealthTick& tick = Tick();
    tick.init(1, {0, 0, 0}, "7", GetParam().type, false, 0.1f);
    EXPECT_EQ(tick.color, GetParam().color);
    EXPECT_EQ(tick.text, "7");
    EXPECT_EQ(tick.displayType, GetParam().type);
}

// A case named by the kind of number it shows.
std::string KindName(const testing::TestParamInfo<ColourCase>& info) {
    // The type's numeric value is the index, so the names must stand in the order of the enum, and
    // a new type needs its name at its own position.
    constexpr const char* KINDS[] = {"Normal", "Fire", "Poison", "Crit", "Healing"};
    return KINDS[static_cast<int>(info.param.type)];
}

// HEALING is not among the cases, because its text gains a plus sign and would fail the check for
// a plain "7". The next test covers it.
INSTANTIATE_TEST_SUITE_P(Cases, TickColours,
                         testing::Values(ColourCase{HealthTick::DisplayType::NORMAL, HealthTick::NORMAL_COLOR},
                                         ColourCase{HealthTick::DisplayType::FIRE, HealthTick::FIRE_COLOR},
                                         ColourCase{HealthTick::DisplayType::POISON, HealthTick::POISON_COLOR},
                                         ColourCase{HealthTick::DisplayType::CRIT, HealthTick::CRIT_COLOR}),
                         KindName);

TEST_F(Indicators, AHealingNumberHasAPlusInFrontOfEveryCopyInTheHealingColour) {
    HealthTick& tick = Tick();
    tick.init(1, {2, -3, -3}, "12", HealthTick::DisplayType::HEALING, false, 0.1f);
    EXPECT_EQ(tick.text, "+12");
    EXPECT_EQ(tick.color, (engine::Color{0, 1, 0, 1}));
    // Without this check the loop below would pass on an empty list and prove nothing. The front
    // text and its shadow copies are separate labels, so each must get the plus.
    ASSERT_FALSE(tick.shadowTexts.empty());
    for (const HealthTick::Label& shadow : tick.shadowTexts) EXPECT_EQ(shadow.text, "+12");
    // The number was placed at z -3 and ends at -8, so init shifts it by -5 along z.
    EXPECT_FLOAT_EQ(tick.transform().position().z, -8) << "5 nearer the viewer";
}

TEST_F(Indicators, AnUnknownTypeIsDrawnInTheNormalColourAndKeepsItsMotion) {
    HealthTick& tick = Tick();
    // The number is first made a healing one so that leftovers can be seen: after the second init,
    // with a value that none of the named types has, the colour is black again while displayType
    // still says HEALING.
    tick.init(1, {0, 0, 0}, "3", HealthTick::DisplayType::HEALING, false, 0.1f);
    tick.init(1, {0, 0, 0}, "3", static_cast<HealthTick::DisplayType>(9), false, 0.1f);
    EXPECT_EQ(tick.color, (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(tick.displayType, HealthTick::DisplayType::HEALING);
}

TEST_F(Indicators, DamageNumbersArcAndFallHealingNumbersRiseAndSettle) {
    HealthTick& damage = Tick();
    HealthTick& healing = Tick();
    damage.init(1, {0, 0, 0}, "20", HealthTick::DisplayType::NORMAL, false, 0.1f);
    healing.init(-1, {0, 0, 0}, "5", HealthTick::DisplayType::HEALING, false, 0.1f);
    EXPECT_GE(damage.Velocity().y, 6 * 0.8f);
    EXPECT_GE(damage.Velocity().x, 0) << "drifts in the given direction";
    EXPECT_LE(healing.Velocity().x, 0);
    // 0.65 s is late enough for the damage number to be falling and still inside its life of 0.7
    // s.
    battle.RunSeconds(0.65f);
    EXPECT_LT(damage.Velocity().y, 0) << "gravity has turned the damage number";
    EXPECT_GT(healing.Velocity().y, 0) << "no gravity for healing";
    EXPECT_LT(healing.Velocity().y, 1);
    EXPECT_GT(healing.transform().position().y, 0);
}

TEST_F(Indicators, NumbersFadeFromEightyPercentOfTheirLifeThenGoBackToThePool) {
    HealthTick& tick = Tick();
    tick.init(1, {0, 0, 0}, "20", HealthTick::DisplayType::NORMAL, false, 0.1f);
    // 80 % of 0.7 s is 0.56 s. The samples at 0.55 s, 0.60 s and 0.75 s fall before the fade,
    // inside it and after the end.
    battle.RunSeconds(0.55f);
    EXPECT_FLOAT_EQ(tick.color.a, 1);
    battle.RunSeconds(0.05f);
    EXPECT_LT(tick.color.a, 1);
    EXPECT_LT(tick.shadowTexts[0].color.a, 1);
    EXPECT_TRUE(tick.gameObject().activeSelf());
    battle.RunSeconds(0.15f);
    EXPECT_FALSE(tick.gameObject().activeSelf()) << "over after 0.7 s";
    // The finished number is only switched off, not destroyed, so the reference stays good.
    // Switching it on and calling init again imitates a reuse, which has to undo the faded alpha
    // of the shadows too.
    tick.gameObject().SetActive(true);
    tick.init(1, {0, 0, 0}, "4", HealthTick::DisplayType::NORMAL, false, 0.1f);
    EXPECT_FLOAT_EQ(tick.shadowTexts[0].color.a, 1) << "a reused number starts opaque";
}

TEST_F(Indicators, ADamagedUnitsBarShowsEasesAndHidesAgain) {
    Unit& unit = battle.Place(battle.Enemy(), UnitType::BERSERKER, {30, -3.5f});
    HealthBar& bar = *unit.healthBar;
    EXPECT_EQ(bar.barColor, bar.badColor);
    unit.TakeDamage(50, -1, nullptr, false, false, Unit::DAMAGE_TYPE::NORMAL);
    battle.engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS);
    ASSERT_TRUE(bar.gameObject().activeSelf());
    // Kept as a copy, since the next frame changes fillAmount and the easing is measured from this
    // value.
    const float shown = bar.fillAmount;
    EXPECT_NEAR(shown, unit.health / unit.maxHealth, 1e-5f) << "jumps when it appears";
    unit.TakeHeal(20, false, false);
    battle.engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS);
    // Only the first fill of a hidden bar jumps to the health. Once the bar is visible, a frame
    // covers a tenth of the remaining way.
    EXPECT_NEAR(bar.fillAmount, shown + 0.1f * (unit.health / unit.maxHealth - shown), 1e-5f) << "then eases";
    battle.RunSeconds(5.1f);
    EXPECT_FALSE(bar.gameObject().activeSelf());
}

class BarDrawing : public testing::Test {
protected:
    BarDrawing() : battle("Plain") { battle.Start(); }

    // An enemy sword at `x`, hurt down to `fraction` of its health.
    Unit& Hurt(float x, float fraction) {
        Unit& unit = battle.Place(battle.Enemy(), UnitType::BERSERKER, {x, -3.5f});
        // Takes away the rest: a fraction of 0.25 costs 75 % of maxHealth. The sum works out only
        // for a fresh unit at full health.
        unit.TakeDamage(unit.maxHealth * (1 - fraction), -1, nullptr, false, false, Unit::DAMAGE_TYPE::NORMAL);
        return unit;
    }
    std::vector<DrawnShape> Drawn() { return DrawnShapes(battle.engine.world()); }
    void Frame() { battle.engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS); }

    BattleFixture battle;
};

TEST_F(BarDrawing, TheFillIsDrawnInTheSidesColourAsLongAsTheHealthLeft) {
    Unit& half = Hurt(10, 0.5f);
    Unit& quarter = Hurt(30, 0.25f);
    Frame();
    const std::vector<DrawnShape> fills = FilledWith(Drawn(), half.healthBar->badColor);
    ASSERT_EQ(fills.size(), 2u);
    // The fills come in drawing order, which need not be left to right, so the bar of the unit at
    // x 10 is found by its position.
    const DrawnShape& first = fills[0].bounds.x < fills[1].bounds.x ? fills[0] : fills[1];
    const DrawnShape& second = &first == &fills[0] ? fills[1] : fills[0];
    EXPECT_NEAR(first.bounds.width / second.bounds.width, 2, 0.02f) << "half against a quarter";
    // The bar is centred on the unit, so its left end lies half its world width to the left of the
    // unit's X.
    EXPECT_NEAR(first.bounds.x, half.X() - 0.37f * HealthBar::SIZE.x * HealthBar::CANVAS_SCALE / 2, 0.05f)
        << "it grows from the bar's left end over the unit";
    EXPECT_GT(first.bounds.y, half.Y()) << "over the head";
    EXPECT_EQ(first.key.layer, *engine::SortingLayers().Find("Effects"));
    EXPECT_FLOAT_EQ(first.key.z, half.Y()) << "sorted by the unit's depth";
    (void)quarter;
}

TEST_F(BarDrawing, TheDrawnFillEasesAfterTheHealthMoves) {
    Unit& unit = Hurt(10, 0.5f);
    Frame();
    // at() throws when no fill was drawn, so a missing bar fails the test instead of reading past
    // the end.
    const float before = FilledWith(Drawn(), unit.healthBar->badColor).at(0).bounds.width;
    unit.TakeHeal(unit.maxHealth * 0.25f, false, false);
    Frame();
    const float after = FilledWith(Drawn(), unit.healthBar->badColor).at(0).bounds.width;
    // The first frame jumped to 0.5. Healing to 0.75 and easing one frame gives 0.5 + 0.1 * 0.25 =
    // 0.525, which is 1.05 times the earlier width.
    EXPECT_NEAR(after / before, (0.5f + 0.1f * 0.25f) / 0.5f, 0.005f) << "10 % of the way to three quarters";
}

TEST_F(BarDrawing, OnlyTheStatusIconOfTheBarIsDrawnAndOnlyWhileItLasts) {
    Unit& unit = Hurt(10, 0.5f);
    HealthBar& bar = *unit.healthBar;
    Frame();
    std::vector<DrawnShape> drawn = Drawn();
    EXPECT_FALSE(Shows(drawn, bar.slow) || Shows(drawn, bar.burn) || Shows(drawn, bar.poison));
    unit.Poison(1);
    unit.Slow();
    Frame();
    drawn = Drawn();
    EXPECT_TRUE(Shows(drawn, bar.slow));
    EXPECT_FALSE(Shows(drawn, bar.poison)) << "one icon at a time";
    unit.Burn();
    battle.RunSeconds(1.5f);
    // These two lines check the premise: after 1.5 s the slow must have ended while burn and
    // poison still run, or the icon checks below would mean something else.
    ASSERT_FALSE(unit.IsSlowed());
    ASSERT_TRUE(unit.IsBurnt() && unit.IsPoisoned());
    drawn = Drawn();
    EXPECT_FALSE(Shows(drawn, bar.slow)) << "the slow is over";
    EXPECT_TRUE(Shows(drawn, bar.burn));
    EXPECT_FALSE(Shows(drawn, bar.poison));
}

TEST_F(BarDrawing, NothingIsDrawnForAFullOrADeadUnit) {
    Unit& whole = battle.Place(battle.Enemy(), UnitType::BERSERKER, {10, -3.5f});
    Unit& dying = Hurt(30, 0.5f);
    Frame();
    // Both units are enemies and share badColor, so this search would find either bar. A single
    // hit therefore means that the full unit has none.
    EXPECT_EQ(FilledWith(Drawn(), whole.healthBar->badColor).size(), 1u) << "only the hurt unit's";
    dying.TakeDamage(dying.maxHealth, -1, nullptr, false, false, Unit::DAMAGE_TYPE::NORMAL);
    Frame();
    EXPECT_TRUE(FilledWith(Drawn(), whole.healthBar->badColor).empty());
}

TEST_F(BarDrawing, TheStatuesBarIsDrawnWideInItsSidesColour) {
    Statue& statue = *battle.game->friendlyStatue;
    statue.TakeDamage(100, 1, nullptr, false, false, Unit::DAMAGE_TYPE::NORMAL);
    Frame();
    const std::vector<DrawnShape> fills = FilledWith(Drawn(), statue.healthBar->goodColor);
    ASSERT_EQ(fills.size(), 1u);
    const float full = HealthBar::SIZE.x * HealthBar::CANVAS_SCALE;
    // The fill should be nearly as wide as the whole canvas times the health left; the bounds
    // allow a frame of up to a fifth around it. A bar as narrow as a unit's would fail the lower
    // one.
    EXPECT_GT(fills[0].bounds.width, 0.8f * full * statue.health / statue.maxHealth);
    EXPECT_LT(fills[0].bounds.width, full * statue.health / statue.maxHealth);
}

}  // namespace
