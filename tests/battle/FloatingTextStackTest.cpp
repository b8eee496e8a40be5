/*
 * Checks that floating texts (damage, healing, block words, income) are stacked so that they stay
 * readable. Measure works out a box from the labels the canvas draws, independently of the stack,
 * while ShownBoxes asks the stack for its own; the Covering cases tie the two together by showing
 * that the second holds the first. RunTexts replays the same texts with the same seed, once
 * together and once with all but one moved away, so a difference between the runs comes from the
 * stacking alone. Further tests cover a pile of numbers, the halo that marks the player's side and
 * a long crowded fight.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "../CaseNames.h"
#include "BattleFixture.h"
#include "battle/AssetCache.h"
#include "battle/BlockTick.h"
#include "battle/FloatingTextStack.h"
#include "battle/HealthTick.h"
#include "battle/IncomeText.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// The texts' boxes are taken from what the canvas is given to draw, measured with the game's
// own font, not from the stack's reckoning: the height is the face's capital and digit height.
constexpr float CAP_HEIGHT = 0.73f;
// Widths are measured at this large size and divided by it again, which gives the width for a font
// size of 1 with little loss to whole-pixel rounding.
constexpr int MEASURE_PIXELS = 200;

// One text as it stands in one frame: the position of the whole text, the opacity of its message,
// and the box round all its visible copies, outline included.
struct Drawn {
    engine::Vec2 at;
    float alpha = 0;
    engine::Rect box;
};

// Strict comparisons, so boxes that merely touch do not overlap: with equal heights, x from 0 to 1
// and x from 1 to 2 are apart.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The smallest box that holds both. For x from 0 to 2 and x from 1 to 4 it gives a left edge of 0
// and a width of 4.
engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width), top = std::max(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

// Every copy of a floating text that the canvas draws, as one box; nothing once it is not drawn.
std::optional<Drawn> Measure(const engine::GameObject& text) {
    // Static, so that one renderer serves all calls; Measure runs for many texts in each frame.
    static engine::TextRenderer fonts;
    const auto* element = text.GetComponent<engine::RectTransform>();
    // The message is the last child, drawn over its outline copies. Its text and opacity decide
    // whether the whole text counts as shown.
    const engine::GameObject* front = text.Children().empty() ? nullptr : text.Children().back().get();
    if (!text.activeInHierarchy() || !element || !front) return std::nullopt;
    const auto* message = front->GetComponent<engine::Text>();
    if (!message || message->text().empty() || message->color.a <= 0) return std::nullopt;
    Drawn drawn{element->anchoredPosition, message->color.a, {}};
    bool first = true;
    for (const auto& child : text.Children()) {
        const auto* label = child->GetComponent<engine::Text>();
        if (!label || !child->activeInHierarchy() || label->text().empty() || label->color.a <= 0) continue;
        // A label measuring 300 pixels at size 200 is 1.5 wide per unit of font size, so at font
        // size 0.4 it is 0.6 wide.
        const float width = fonts.Measure(label->text(), MEASURE_PIXELS, label->bold).x / MEASURE_PIXELS;
        EXPECT_GT(width, 0) << "the game's font measures " << label->text();
        // A copy's anchored position is an offset from the text, so the text's own position is
        // added. The box is then laid evenly round that centre.
        const engine::Vec2 centre = drawn.at + child->GetComponent<engine::RectTransform>()->anchoredPosition;
        const engine::Vec2 half{width * label->fontSize / 2, CAP_HEIGHT * label->fontSize / 2};
        const engine::Rect box{centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y};
        // The first box is taken as it is. Joining it with the empty default box would stretch the
        // result all the way to the origin.
        drawn.box = first ? box : Union(drawn.box, box);
        first = false;
    }
    return drawn;
}

// Pairs of texts shown at the same frame whose drawn boxes overlap, as readable lines.
std::vector<std::string> Overlaps(const std::vector<const engine::GameObject*>& texts) {
    std::vector<std::string> found;
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j) {
            // A text that is no longer drawn gives no value and so cannot overlap with anything.
            const std::optional<Drawn> a = Measure(*texts[i]), b = Measure(*texts[j]);
            if (a && b && Overlap(a->box, b->box))
                found.push_back(texts[i]->name + " at (" + std::to_string(a->at.x) + ", " + std::to_string(a->at.y) +
                                ") and " + texts[j]->name + " at (" + std::to_string(b->at.x) + ", " +
                                std::to_string(b->at.y) + ")");
        }
    }
    return found;
}

enum class Kind { NUMBER, FRIENDLY_NUMBER, HEALING, BLOCK, INCOME };

// The position is where the text is started, before the stack moves it, and the frame counts from
// the start of the run.
struct Start {
    Kind kind;
    engine::Vec2 at;
    int frame;
};

// Starts a text the way the battle does and gives back its object.
engine::GameObject& StartText(engine::World& world, const Start& start) {
    const engine::Vec3 at{start.at.x, start.at.y, 0};
    switch (start.kind) {
        case Kind::BLOCK: {
            BlockTick::Show("Block", at);
            // Show is not asked for its object here, so the word is looked up in the world and the
            // first one found is returned. That is unambiguous as long as one block word is on
            // show, which holds for the cases below.
            for (BlockTick* tick : world.FindObjectsOfType<BlockTick>()) return tick->gameObject();
            break;
        }
        case Kind::INCOME: return IncomeText::Show("GoldIncome", at, "+25")->gameObject();
        default: {
            HealthTick& tick = *AssetCache::GetEffect("HealthTick")->GetComponent<HealthTick>();
            const auto side = start.kind == Kind::FRIENDLY_NUMBER ? HealthTick::Side::FRIENDLY : HealthTick::Side::ENEMY;
            if (start.kind == Kind::HEALING)
                tick.init(-1, at, "40", HealthTick::DisplayType::HEALING, false, 0.1f, HealthTick::Side::FRIENDLY);
            else
                tick.init(1, at, "130", HealthTick::DisplayType::NORMAL, false, 0.1f, side);
            return tick.gameObject();
        }
    }
    // Reporting a failure does not leave the function, and a reference must be returned, so an
    // empty object stands in for the text.
    ADD_FAILURE() << "no block word was shown";
    return world.Create("missing");
}

// Where each text was drawn at each frame, from a fresh battle with the same random numbers.
struct Paths {
    std::vector<std::vector<std::optional<Drawn>>> paths;  // [text][frame]
    std::vector<std::optional<Drawn>> olderAsTheNewerStarts;
    std::vector<std::string> overlaps;
};

// Sends a text that has started far off to the side, where it meets no other.
void Banish(engine::GameObject& text) {
    const engine::Vec3 at = text.transform().position();
    text.transform().SetPosition({at.x + 1000, at.y, at.z});
}

// `alone`: every text but that one is sent far away as soon as it starts, so that one is drawn
// as it would be by itself while the random numbers are drawn and the pool is used as in the
// full run. A pooled text that starts again is followed as the new text only.
Paths RunTexts(const std::vector<Start>& starts, int frames, std::optional<size_t> alone = std::nullopt) {
    // A fresh battle with the default seed for each run; without it the drift of a text would
    // differ between runs and the comparison would say nothing.
    BattleFixture battle("Plain");
    battle.Start();
    Paths run;
    std::vector<engine::GameObject*> objects(starts.size(), nullptr);
    run.paths.assign(starts.size(), {});
    for (int frame = 0; frame < frames; ++frame) {
        for (size_t i = 0; i < starts.size(); ++i) {
            if (starts[i].frame != frame) continue;
            engine::GameObject& object = StartText(battle.engine.world(), starts[i]);
            // The pool may hand out an object that an earlier text used. That text's entry is
            // cleared first, so text 0, once gone, is not taken to be alive again when text 1
            // starts in the same object.
            std::replace(objects.begin(), objects.end(), &object, static_cast<engine::GameObject*>(nullptr));
            objects[i] = &object;
            object.name = "text" + std::to_string(i);
            if (alone && *alone != i) Banish(object);
            // Measured after the newcomer has started but before the frame runs, so a push given
            // to the older text at that moment would show.
            if (i > 0) run.olderAsTheNewerStarts.push_back(objects[0] ? Measure(*objects[0]) : std::nullopt);
        }
        battle.engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS);
        std::vector<const engine::GameObject*> shown;
        for (size_t i = 0; i < starts.size(); ++i) {
            // An entry is added even when nothing is shown, which keeps the inner index equal to
            // the frame number.
            run.paths[i].push_back(objects[i] ? Measure(*objects[i]) : std::nullopt);
            if (objects[i]) shown.push_back(objects[i]);
        }
        for (const std::string& overlap : Overlaps(shown))
            run.overlaps.push_back("frame " + std::to_string(frame) + ": " + overlap);
    }
    return run;
}

// Two texts, the second started at an offset and some frames after the first. The last field says
// whether either should end up higher than it would by itself.
struct StackCase {
    const char* name;
    Kind first;
    Kind second;
    engine::Vec2 offset;  // of the second from the first
    int delayFrames;
    bool stacked;
};

class Stacking : public testing::TestWithParam<StackCase> {
protected:
    static constexpr int FRAMES = 70;  // past the life of every text but the income
    std::vector<Start> Starts() const {
        const StackCase& c = GetParam();
        return {{c.first, {12, -3}, 0}, {c.second, engine::Vec2{12, -3} + c.offset, c.delayFrames}};
    }
};

TEST_P(Stacking, TextsNeverOverlapAndOnlyEverMoveUp) {
    const Paths both = RunTexts(Starts(), FRAMES);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(both.overlaps.empty()) << both.overlaps.front();
    bool lifted = false;
    for (size_t text = 0; text < 2; ++text) {
        const Paths alone = RunTexts(Starts(), FRAMES, text);
        ASSERT_TRUE(alone.overlaps.empty());
        for (int frame = 0; frame < FRAMES; ++frame) {
            const std::optional<Drawn>& mine = both.paths[text][frame];
            const std::optional<Drawn>& own = alone.paths[text][frame];
            // Stacking must not lengthen or shorten a text's life, so in each frame it is drawn in
            // both runs or in neither.
            ASSERT_EQ(mine.has_value(), own.has_value()) << "text " << text << " lives as long, frame " << frame;
            if (!mine) continue;
            EXPECT_NEAR(mine->at.x, own->at.x, 1e-4f) << "text " << text << " keeps its drift, frame " << frame;
            EXPECT_GE(mine->at.y, own->at.y - 1e-4f) << "text " << text << " is only ever raised, frame " << frame;
            EXPECT_FLOAT_EQ(mine->alpha, own->alpha) << "text " << text << " keeps its fade, frame " << frame;
            // Well above the tolerance of 1e-4 used for the height, so rounding cannot pass for a
            // lift.
            lifted |= mine->at.y > own->at.y + 0.05f;
        }
        if (text == 0) {
            ASSERT_FALSE(alone.olderAsTheNewerStarts.empty());
            const std::optional<Drawn>& then = both.olderAsTheNewerStarts.front();
            const std::optional<Drawn>& own = alone.olderAsTheNewerStarts.front();
            // Skipped when the older text has already gone, as in the case where the second number
            // starts 45 frames later.
            if (then && own) EXPECT_NEAR(then->at.y, own->at.y, 1e-4f) << "a newcomer goes above, the older stays";
        }
    }
    // Checked over both texts together: which one is raised is left open, but in the cases that
    // expect no stacking neither may move.
    EXPECT_EQ(lifted, GetParam().stacked);
}

// The first seven cases start texts close enough in place and time to collide, among them a number
// started 12 frames late that rises towards the earlier one. The last three are kept apart by 4
// units sideways, by 45 frames, or by 4 units in height, and must be left alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, Stacking,
    testing::Values(StackCase{"TwoNumbersAtOneSpotAndTime", Kind::NUMBER, Kind::NUMBER, {0, 0}, 0, true},
                    StackCase{"AFriendlyAndAnEnemyNumberSideBySide", Kind::NUMBER, Kind::FRIENDLY_NUMBER, {0.3f, 0}, 0,
                              true},
                    StackCase{"ABlockWordAndANumber", Kind::BLOCK, Kind::NUMBER, {0, 0}, 0, true},
                    StackCase{"ANumberAndThenABlockWord", Kind::NUMBER, Kind::BLOCK, {0, 0.1f}, 3, true},
                    StackCase{"ANumberRisingIntoAnEarlierOne", Kind::NUMBER, Kind::NUMBER, {0, 0}, 12, true},
                    StackCase{"AHealingNumberOverADamageNumber", Kind::NUMBER, Kind::HEALING, {0, 0.1f}, 0, true},
                    StackCase{"IncomeAndANumber", Kind::INCOME, Kind::NUMBER, {0.2f, 0}, 0, true},
                    StackCase{"NumbersFarApart", Kind::NUMBER, Kind::NUMBER, {4, 0}, 0, false},
                    StackCase{"NumbersOneAfterTheOtherIsGone", Kind::NUMBER, Kind::NUMBER, {0, 0}, 45, false},
                    StackCase{"ABlockWordFarAboveANumber", Kind::NUMBER, Kind::BLOCK, {0, 4}, 0, false}),
    casenames::ByName);

// The boxes the stack keeps apart, of the numbers shown, bottom up.
std::vector<engine::Rect> ShownBoxes(const std::vector<HealthTick*>& ticks) {
    std::vector<engine::Rect> boxes;
    for (const HealthTick* tick : ticks)
        if (tick->Drawing().IsShown()) boxes.push_back(tick->Drawing().Box());
    std::sort(boxes.begin(), boxes.end(), [](const engine::Rect& a, const engine::Rect& b) { return a.y < b.y; });
    return boxes;
}

// A pile of numbers that start at one spot, some a frame later: each one lifted is measured
// again where it went, by itself as it rises and by the texts above it.
TEST(StackingMany, APileOfNumbersSitsOneGapApartAndStaysApart) {
    BattleFixture battle("Plain");
    battle.Start();
    constexpr float CLOSE = 1e-3f;
    std::vector<HealthTick*> ticks;
    for (int frame = 0; frame < 30; ++frame) {
        // Three numbers start in frame 0 and three more in frame 1, all at the same spot, so the
        // newcomers meet a pile that is already stacked and moving.
        if (frame < 2) {
            for (int i = 0; i < 3; ++i) {
                ticks.push_back(AssetCache::GetEffect("HealthTick")->GetComponent<HealthTick>());
                ticks.back()->init(1, {12, -3, 0}, "130", HealthTick::DisplayType::NORMAL, false, 0.1f);
            }
        }
        // Read before any frame has run, so these are the places the numbers got on starting. Each
        // must sit exactly one gap above the one below: with a box from 0 to 1, the next begins at
        // 1 plus the gap.
        if (frame == 0) {
            const std::vector<engine::Rect> started = ShownBoxes(ticks);
            ASSERT_EQ(started.size(), 3u);
            for (size_t i = 1; i < started.size(); ++i)
                EXPECT_NEAR(started[i].y, started[i - 1].y + started[i - 1].height + FloatingTextStack::GAP, CLOSE)
                    << "number " << i << " goes just clear of the one below, no higher";
        }
        battle.engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS);
        const std::vector<engine::Rect> boxes = ShownBoxes(ticks);
        // Later on, only pairs that share some width need the gap, since numbers that have drifted
        // apart sideways may be at the same height. Boxes come sorted bottom up, so j is the upper
        // one.
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j)
                if (boxes[i].x < boxes[j].x + boxes[j].width && boxes[j].x < boxes[i].x + boxes[i].width)
                    EXPECT_GE(boxes[j].y, boxes[i].y + boxes[i].height + FloatingTextStack::GAP - CLOSE)
                        << "frame " << frame << ": boxes " << i << " and " << j << " are kept apart";
    }
}

struct CoverCase {
    const char* message;
    HealthTick::DisplayType type;
    HealthTick::Side side;
};

class Covering : public testing::TestWithParam<CoverCase> {};

// The stack keeps apart the boxes it reckons; they must hold all that is drawn.
TEST_P(Covering, TheBoxAStackKeepsApartHoldsEveryCopyDrawn) {
    BattleFixture battle("Plain");
    battle.Start();
    HealthTick& tick = *AssetCache::GetEffect("HealthTick")->GetComponent<HealthTick>();
    tick.init(1, {12, -3, 0}, GetParam().message, GetParam().type, false, 0.1f, GetParam().side);
    const std::optional<Drawn> drawn = Measure(tick.gameObject());
    ASSERT_TRUE(drawn);
    // Taken in the same state as the measured box, with no frame between them, so the two can be
    // compared edge by edge without a tolerance.
    const engine::Rect box = tick.Drawing().Box();
    EXPECT_LE(box.x, drawn->box.x);
    EXPECT_GE(box.x + box.width, drawn->box.x + drawn->box.width);
    EXPECT_LE(box.y, drawn->box.y);
    EXPECT_GE(box.y + box.height, drawn->box.y + drawn->box.height);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Covering,
    testing::Values(CoverCase{"0123456789", HealthTick::DisplayType::NORMAL, HealthTick::Side::ENEMY},
                    CoverCase{"4", HealthTick::DisplayType::CRIT, HealthTick::Side::FRIENDLY},
                    CoverCase{"1000", HealthTick::DisplayType::POISON, HealthTick::Side::FRIENDLY},
                    CoverCase{"88", HealthTick::DisplayType::HEALING, HealthTick::Side::ENEMY},
                    CoverCase{"Block", HealthTick::DisplayType::NORMAL, HealthTick::Side::ENEMY},
                    CoverCase{"Resist", HealthTick::DisplayType::NORMAL, HealthTick::Side::FRIENDLY}),
    [](const auto& info) {
        // The side is part of the name so that a failure tells which look was drawn, with the halo
        // or without.
        return casenames::CaseName(info.param.message, info.param.side == HealthTick::Side::FRIENDLY ? "friendly" : "enemy");
    });

// The colours of the copies of a text that the canvas draws, the message's last.
std::vector<engine::Color> DrawnColours(const engine::GameObject& text) {
    std::vector<engine::Color> colours;
    for (const auto& child : text.Children())
        if (const auto* label = child->GetComponent<engine::Text>(); label && label->color.a > 0)
            colours.push_back(label->color);
    return colours;
}

// A blow or a heal on one unit, with the colour the message should have. The damage type has no
// effect in the healing cases.
struct SideCase {
    const char* name;
    bool victimIsFriendly;
    bool healing;
    Unit::DAMAGE_TYPE type;
    engine::Color colour;
};

class SideLooks : public testing::TestWithParam<SideCase> {};

// The side shows as a halo round the outline; the message keeps the colour of its kind.
TEST_P(SideLooks, ANumberAboutThePlayersUnitWearsTheHaloAndKeepsItsKindsColour) {
    const SideCase& c = GetParam();
    BattleFixture battle("Plain");
    battle.Start();
    Unit& unit = battle.Place(c.victimIsFriendly ? battle.Friendly() : battle.Enemy(), UnitType::BERSERKER, {20, -3.5f});
    unit.maxHealth = unit.health = 1000;
    if (c.healing) {
        // Brought below full health first, so that the heal of 40 has room to work.
        unit.health = 500;
        unit.TakeHeal(40, false, false);
    } else {
        // No inflictor is given, so the blow cannot count as a back hit, and the number comes from
        // the damage type alone.
        unit.TakeDamage(50, -1, nullptr, false, false, c.type);
    }
    std::vector<HealthTick*> shown;
    for (HealthTick* tick : battle.engine.world().FindObjectsOfType<HealthTick>()) shown.push_back(tick);
    // Exactly one number may be on show, because the colours below are read from the first.
    ASSERT_EQ(shown.size(), 1u);
    const std::vector<engine::Color> colours = DrawnColours(shown[0]->gameObject());
    ASSERT_FALSE(colours.empty());
    EXPECT_EQ(colours.back(), c.colour);
    const size_t halo = std::count(colours.begin(), colours.end(), HealthTick::FRIENDLY_HALO_COLOR);
    const size_t dark = std::count(colours.begin(), colours.end(), engine::Color{0, 0, 0, 1});
    EXPECT_EQ(dark, shown[0]->shadowTexts.size()) << "the dark outline stays on either side";
    EXPECT_EQ(halo, c.victimIsFriendly ? shown[0]->Drawing().HaloCount() : 0u);
    // The halo has at least four copies on either side, so a count of 0 for an enemy means they
    // are there but not drawn, rather than absent.
    EXPECT_GE(shown[0]->Drawing().HaloCount(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SideLooks,
    testing::Values(
        SideCase{"FriendlyHit", true, false, Unit::DAMAGE_TYPE::NORMAL, HealthTick::NORMAL_COLOR},
        SideCase{"EnemyHit", false, false, Unit::DAMAGE_TYPE::NORMAL, HealthTick::NORMAL_COLOR},
        SideCase{"FriendlyBurn", true, false, Unit::DAMAGE_TYPE::FIRE, HealthTick::FIRE_COLOR},
        SideCase{"EnemyPoison", false, false, Unit::DAMAGE_TYPE::POISON, HealthTick::POISON_COLOR},
        SideCase{"FriendlyPoison", true, false, Unit::DAMAGE_TYPE::POISON, HealthTick::POISON_COLOR},
        SideCase{"EnemyCrit", false, false, Unit::DAMAGE_TYPE::CRIT, HealthTick::CRIT_COLOR},
        SideCase{"FriendlyHealed", true, true, Unit::DAMAGE_TYPE::NORMAL, engine::Color{0, 1, 0, 1}},
        SideCase{"EnemyHealed", false, true, Unit::DAMAGE_TYPE::NORMAL, engine::Color{0, 1, 0, 1}}),
    casenames::ByName);

// A busy fight: every kind of unit on both sides, with the shipped texts. Sampled every tenth
// of a second, no two texts shown overlap, and both sides' numbers are among them.
TEST(BusyFight, NoTwoTextsShownOverlap) {
    BattleFixture battle("Test/Parade", CONTENT_ROOT, 1);
    battle.Start();
    const engine::GameObject& canvas = *battle.game->screenSpaceCanvas;
    std::vector<std::string> overlaps;
    size_t crowded = 0, haloed = 0, plain = 0;
    for (int sample = 0; sample < 400; ++sample) {
        // Six frames make a tenth of a second, so 400 samples cover 40 seconds of fighting.
        battle.engine.RunFrames(6);
        std::vector<const engine::GameObject*> texts;
        std::vector<Drawn> drawn;
        for (const auto& child : canvas.Children()) {
            // The canvas may hold children that are not floating texts, or texts that have faded;
            // they give no value and are passed over.
            const std::optional<Drawn> shown = Measure(*child);
            if (!shown) continue;
            texts.push_back(child.get());
            // Counts pairs whose positions lie within 0.8 of each other both ways. Without enough
            // of these, the absence of overlaps would prove nothing, hence the minimum at the end.
            for (const Drawn& other : drawn)
                crowded += std::abs(other.at.x - shown->at.x) < 0.8f && std::abs(other.at.y - shown->at.y) < 0.8f;
            drawn.push_back(*shown);
            if (const HealthTick* tick = child->GetComponent<HealthTick>()) {
                const std::vector<engine::Color> colours = DrawnColours(*child);
                // A visible halo marks a number about the player's unit. Both groups must occur
                // more than 20 times, so the result does not rest on one side's numbers.
                const bool halo = std::find(colours.begin(), colours.end(), HealthTick::FRIENDLY_HALO_COLOR) != colours.end();
                (halo ? haloed : plain) += 1;
            }
        }
        for (const std::string& overlap : Overlaps(texts))
            overlaps.push_back("at " + std::to_string(sample / 10.0f) + " s: " + overlap);
    }
    EXPECT_TRUE(overlaps.empty()) << overlaps.size() << " overlaps, the first " << overlaps.front();
    EXPECT_GT(crowded, 100u) << "texts were shown close together";
    EXPECT_GT(haloed, 20u);
    EXPECT_GT(plain, 20u);
}

}  // namespace
