/*
 * Starts a battle, puts damage numbers and income texts on its world canvas and checks them as the
 * renderer would submit them: message, colour, place, fade and order. A test calls init or Show,
 * then collects the draw list's texts and filters them by message. The result keeps drawing order,
 * so its last entry is the text itself and the ones before it are its dark outline copies. Two
 * further groups need no battle: one feeds bad style fields to the template reader, the other
 * checks the outlines of the shipped effects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "../CaseNames.h"
#include "BattleFixture.h"
#include "battle/AssetCache.h"
#include "battle/FloatingTextCanvas.h"
#include "battle/HealthTick.h"
#include "battle/IncomeText.h"
#include "battle/Statue.h"
#include "battle/TemplateReader.h"
#include "platform/ContentError.h"
#include "platform/render/DrawList.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiRenderer.h"

namespace {

struct DrawnText {
    std::string text;
    engine::Vec2 position;
    engine::Color color;
    engine::SortKey key;
    engine::DrawSpace space;
};

// Every text the battle's canvases would draw this frame, in drawing order.
std::vector<DrawnText> DrawnTexts(engine::World& world) {
    engine::DrawList list;
    engine::UiRenderer::Submit(world, list, engine::Camera());
    std::vector<DrawnText> texts;
    // Indices come back in drawing order for the world space only; a text submitted to another
    // space would be missing here.
    for (size_t index : list.SortedIndices(engine::DrawSpace::WORLD)) {
        const engine::DrawItem& item = list.Item(index);
        if (const auto* text = std::get_if<engine::TextCommand>(&item.payload))
            texts.push_back({text->text, text->position, text->style.color, item.key, item.space});
    }
    return texts;
}

// Keeps the texts that match the whole message, in the order they came in, so back() is still the
// one drawn last. "5" does not match "+5".
std::vector<DrawnText> Saying(const std::vector<DrawnText>& texts, const std::string& message) {
    std::vector<DrawnText> found;
    for (const DrawnText& text : texts)
        if (text.text == message) found.push_back(text);
    return found;
}

// The name must be a registered sorting layer, as the result of Find is dereferenced directly.
int Layer(const char* name) { return *engine::SortingLayers().Find(name); }

class FloatingTextTest : public testing::Test {
protected:
    FloatingTextTest() : battle("Plain") { battle.Start(); }

    HealthTick& Number() { return *AssetCache::GetEffect("HealthTick")->GetComponent<HealthTick>(); }
    std::vector<DrawnText> Drawn() { return DrawnTexts(battle.engine.world()); }
    void Frame() { battle.engine.Frame(engine::Engine::HEADLESS_FRAME_SECONDS); }

    BattleFixture battle;
};

TEST_F(FloatingTextTest, TheBattleCanvasLiesOverTheFieldAboveTheUnitsAndTheirBars) {
    engine::GameObject& canvas = *battle.game->screenSpaceCanvas;
    EXPECT_EQ(canvas.name, "ScreenSpaceCanvas");
    const auto* ui = canvas.GetComponent<engine::UiCanvas>();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->renderMode, engine::CanvasRenderMode::WORLD) << "texts stay over the field as the camera scrolls";
    EXPECT_GT(ui->sortingLayer, Layer("Stage"));
    EXPECT_GT(ui->sortingLayer, Layer("Effects")) << "health bars draw on Effects";
}

// message is what goes into init and shown is what must reach the canvas; they differ for healing,
// where "12" is drawn as "+12".
struct LookCase {
    HealthTick::DisplayType type;
    const char* message;
    const char* shown;
    engine::Color color;
};

class NumberLooks : public FloatingTextTest, public testing::WithParamInterface<LookCase> {};

TEST_P(NumberLooks, DrawTheMessageInItsColourOverItsDarkCopies) {
    HealthTick& tick = Number();
    tick.init(1, {12, -3, -3}, GetParam().message, GetParam().type, false, 0.1f);
    EXPECT_EQ(tick.gameObject().parent(), battle.game->screenSpaceCanvas);
    Frame();
    const std::vector<DrawnText> copies = Saying(Drawn(), GetParam().shown);
    // Each outline copy repeats the whole message, so a number with 8 copies is found 9 times.
    ASSERT_EQ(copies.size(), tick.shadowTexts.size() + 1);
    const DrawnText& front = copies.back();
    EXPECT_EQ(front.color, GetParam().color) << "the message is drawn last, over its outline";
    EXPECT_EQ(front.space, engine::DrawSpace::WORLD);
    EXPECT_EQ(front.key.layer, Layer("UI"));
    const engine::Vec3 at = tick.transform().position();
    EXPECT_NEAR(front.position.x, at.x, 1e-4f);
    EXPECT_NEAR(front.position.y, at.y, 1e-4f);
    // Stops one short of the end, where the message itself lies. The offset counts in any
    // direction: 0.03 across and 0.04 down make 0.05, inside the limits.
    for (size_t i = 0; i + 1 < copies.size(); ++i) {
        EXPECT_EQ(copies[i].color, (engine::Color{0, 0, 0, 1}));
        const float offset = std::hypot(copies[i].position.x - at.x, copies[i].position.y - at.y);
        EXPECT_GT(offset, 0.01f) << "each copy is off to one side";
        EXPECT_LT(offset, 0.1f);
    }
}

// A case named by the kind of number it shows.
std::string KindName(const testing::TestParamInfo<LookCase>& info) {
    // Indexed by the enum's value, so the names must stand in the order of DisplayType, and a new
    // kind needs an entry here before it can be a case.
    constexpr const char* KINDS[] = {"Normal", "Fire", "Poison", "Crit", "Healing"};
    return KINDS[static_cast<int>(info.param.type)];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberLooks,
    testing::Values(LookCase{HealthTick::DisplayType::NORMAL, "20", "20", HealthTick::NORMAL_COLOR},
                    LookCase{HealthTick::DisplayType::FIRE, "10", "10", HealthTick::FIRE_COLOR},
                    LookCase{HealthTick::DisplayType::POISON, "3", "3", HealthTick::POISON_COLOR},
                    LookCase{HealthTick::DisplayType::CRIT, "45", "45", HealthTick::CRIT_COLOR},
                    LookCase{HealthTick::DisplayType::HEALING, "12", "+12", engine::Color{0, 1, 0, 1}}),
    KindName);

TEST_F(FloatingTextTest, ADrawnNumberMovesWithItsObjectAndFades) {
    HealthTick& tick = Number();
    tick.init(1, {12, -3, -3}, "20", HealthTick::DisplayType::NORMAL, false, 0.1f);
    // 0.6 seconds is late enough for the fade to have begun and early enough for the number to be
    // still drawn; by 0.75 it is back in the pool.
    battle.RunSeconds(0.6f);
    const std::vector<DrawnText> copies = Saying(Drawn(), "20");
    ASSERT_FALSE(copies.empty());
    const engine::Vec3 at = tick.transform().position();
    EXPECT_GT(at.y, -3) << "it has jumped up";
    EXPECT_NEAR(copies.back().position.x, at.x, 1e-4f);
    EXPECT_NEAR(copies.back().position.y, at.y, 1e-4f);
    EXPECT_LT(copies.back().color.a, 1);
    EXPECT_LT(copies.front().color.a, 1) << "the outline fades with it";
}

TEST_F(FloatingTextTest, APooledNumberIsNoLongerDrawnAndComesBackOpaque) {
    HealthTick& tick = Number();
    tick.init(1, {12, -3, -3}, "20", HealthTick::DisplayType::NORMAL, false, 0.1f);
    battle.RunSeconds(0.75f);
    EXPECT_FALSE(tick.gameObject().activeSelf());
    EXPECT_TRUE(Saying(Drawn(), "20").empty()) << "nothing is left on the canvas";
    // Asking once the first is inactive hands out the same object, so whatever init fails to reset
    // from "20" would show up in the checks below.
    HealthTick& again = Number();
    EXPECT_EQ(&again, &tick) << "the pool gives it out again";
    again.init(-1, {20, -4, -4}, "7", HealthTick::DisplayType::CRIT, false, 0.1f);
    // No frame runs between init and this read, so init itself must put the text, place and alpha
    // on the canvas.
    const std::vector<DrawnText> copies = Saying(Drawn(), "7");
    ASSERT_EQ(copies.size(), tick.shadowTexts.size() + 1) << "drawn at once, with none of its old message";
    EXPECT_TRUE(Saying(Drawn(), "20").empty());
    for (const DrawnText& copy : copies) EXPECT_FLOAT_EQ(copy.color.a, 1);
    EXPECT_NEAR(copies.back().position.x, 20, 1e-4f);
}

TEST_F(FloatingTextTest, TheNewestTextIsDrawnInFront) {
    HealthTick& first = Number();
    first.init(1, {12, -3, -3}, "1", HealthTick::DisplayType::NORMAL, false, 0.1f);
    HealthTick& second = Number();
    second.init(1, {12, -3, -3}, "2", HealthTick::DisplayType::NORMAL, false, 0.1f);
    // A second init on the older object must bring it to the front, so order follows the last init
    // and not the age of the object: 3 lies over 2, though first was taken before second.
    first.init(1, {12, -3, -3}, "3", HealthTick::DisplayType::NORMAL, false, 0.1f);
    Frame();
    const std::vector<DrawnText> drawn = Drawn();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().text, "3");
}

TEST_F(FloatingTextTest, IncomeRisesOverWhereItWasPaidFadesAndGoesBack) {
    IncomeText* income = IncomeText::Show("GoldIncome", {6, -1, -3}, "+25");
    ASSERT_NE(income, nullptr);
    EXPECT_EQ(income->gameObject().parent(), battle.game->screenSpaceCanvas);
    Frame();
    std::vector<DrawnText> copies = Saying(Drawn(), "+25");
    ASSERT_EQ(copies.size(), income->shadowTexts.size() + 1);
    EXPECT_EQ(copies.back().color, income->color);
    EXPECT_NEAR(copies.back().position.x, 6, 1e-4f);
    const float startY = copies.back().position.y;
    EXPECT_NEAR(startY, -1, 0.05f);

    // 0.5 seconds lies before the fade starts at 0.6, 0.8 inside it, and 1.1 past the end of the
    // text's life, so the three waits reach each stage in turn.
    battle.RunSeconds(0.5f);
    copies = Saying(Drawn(), "+25");
    ASSERT_FALSE(copies.empty());
    EXPECT_NEAR(copies.back().position.y - startY, income->riseSpeed * 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(copies.back().color.a, 1);

    battle.RunSeconds(0.3f);  // past 60 % of its second of life
    copies = Saying(Drawn(), "+25");
    ASSERT_FALSE(copies.empty());
    EXPECT_LT(copies.back().color.a, 1);
    EXPECT_LT(copies.front().color.a, 1);

    battle.RunSeconds(0.3f);
    EXPECT_FALSE(income->gameObject().activeSelf());
    EXPECT_TRUE(Saying(Drawn(), "+25").empty());
    IncomeText* again = IncomeText::Show("GoldIncome", {6, -1, -3}, "+5");
    EXPECT_EQ(again, income) << "back in its pool";
    EXPECT_FLOAT_EQ(again->color.a, 1);
}

TEST_F(FloatingTextTest, TheStatuesIncomeIsDrawnOverIt) {
    // Nothing here calls Show: the battle has to pay and display the +5 by itself, and it must
    // still be up at 5.1 seconds.
    battle.RunSeconds(5.1f);
    const std::vector<DrawnText> copies = Saying(Drawn(), "+5");
    ASSERT_FALSE(copies.empty());
    const engine::Vec3 statue = battle.game->friendlyStatue->transform().position();
    EXPECT_NEAR(copies.back().position.x, statue.x, 2);
    EXPECT_GT(copies.back().position.y, statue.y);
}

struct StyleError {
    const char* json;
    const char* field;
};

class BadStyles : public testing::TestWithParam<StyleError> {};

TEST_P(BadStyles, AreContentErrorsNamingTheField) {
    // Parsed outside the try, so a slip in a case's JSON fails as a parse error and cannot pass
    // for the content error under test.
    const nlohmann::json json = nlohmann::json::parse(GetParam().json);
    try {
        TemplateReader::Read(engine::ContentReader(json, "Effects/Tick.json"), "Tick");
        FAIL() << "no error";
    } catch (const engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("Effects/Tick.json"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find(GetParam().field), std::string::npos) << error.what();
    }
}

// The cases cover numbers out of range, such as font size 0, and values of the wrong type, such as
// 1 for a flag. The field also names the case, so none may appear twice: test names must be
// unique.
INSTANTIATE_TEST_SUITE_P(Cases, BadStyles,
                         testing::Values(StyleError{R"({"class": "HealthTick", "fontSize": 0})", "fontSize"},
                                         StyleError{R"({"class": "HealthTick", "shadowCount": -1})", "shadowCount"},
                                         StyleError{R"({"class": "IncomeText", "shadowOffset": -0.1})", "shadowOffset"},
                                         StyleError{R"({"class": "IncomeText", "shadowColor": "black"})",
                                                    "shadowColor"},
                                         StyleError{R"({"class": "IncomeText", "bold": 1})", "bold"}),
                         [](const auto& info) { return casenames::CaseName(info.param.field); });

TEST(FloatingTextLooks, TheShippedEffectsReadTheirOutlines) {
    engine::Resources::SetRoot(CONTENT_ROOT);
    for (const char* name : {"Effects/HealthTick", "Effects/GoldIncome", "Effects/GoldIncomeSash"}) {
        const std::shared_ptr<const engine::GameObject> original = TemplateReader::Load(name);
        size_t copies = 0, halo = 0;
        if (const auto* tick = original->GetComponent<HealthTick>()) {
            copies = tick->shadowTexts.size();
            halo = tick->Drawing().HaloCount();
            EXPECT_EQ(halo, copies) << name << ": a halo copy round each outline copy";
        }
        if (const auto* income = original->GetComponent<IncomeText>()) copies = income->shadowTexts.size();
        // copies stays 0 if an effect has neither component, so this also catches a template of
        // the wrong class.
        EXPECT_GE(copies, 4u) << name;
        // With 4 copies a health tick has 4 + 4 + 1 = 9 children and an income text, whose halo
        // stays 0, has 4 + 1 = 5.
        EXPECT_EQ(original->Children().size(), halo + copies + 1) << name << ": the halo, the copies and the text";
    }
}

}  // namespace
