/*
 * Loads every template under a given root, adds the four built into the battle, and tests them in
 * two ways: by copying each into a live world, and by walking through its objects and components
 * to compare numbers with their permitted ranges. The whole suite runs once for the real content
 * and once for each fixture folder. Kinds and level types are registered and the root is set
 * before anything is loaded, since loading goes through that shared setup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/HealthBar.h"
#include "battle/HealthTick.h"
#include "battle/LevelFactory.h"
#include "battle/Mine.h"
#include "battle/StatueDeath.h"
#include "battle/TemplateReader.h"
#include "platform/FieldRanges.h"

namespace {

// Every template of the game's content and of the test fixtures (units, effects, levels) and
// the battle's built-in ones copy without a pointer left into the template, and their designer
// numbers sit inside the ranges their field lists give.
class TemplateCopyTest : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        UnitKinds::Register();
        CampaignLevels::Register();
        SiegeLevels::Register();
        engine::Resources::SetRoot(GetParam());
    }

    struct Named {
        std::string name;
        std::shared_ptr<const engine::GameObject> original;
    };

    // Loaded and created templates are held by shared pointers in the result, so they stay alive
    // while a test copies or inspects them.
    static std::vector<Named> EveryTemplate() {
        std::vector<Named> templates;
        for (const char* folder : {"Units", "Effects"})
            for (const std::string& path : engine::Resources::List(folder))
                templates.push_back({path, TemplateReader::Load(path)});
        for (const std::string& path : engine::Resources::List("Levels")) {
            // LevelFactory takes the bare name, so "Levels/Plain" becomes "Plain".
            const std::string level = path.substr(std::string("Levels/").size());
            templates.push_back({path, LevelFactory::Load(level)});
        }
        templates.push_back({"HealthTick", HealthTick::CreateTemplate()});
        templates.push_back({"StatueDeath", StatueDeath::CreateTemplate()});
        // These two are handed out by reference and belong to someone else, so the pointer gets a
        // deleter that does nothing.
        const auto builtIn = [](const engine::GameObject& original) {
            return std::shared_ptr<const engine::GameObject>(&original, [](const engine::GameObject*) {});
        };
        templates.push_back({"HealthBar", builtIn(HealthBar::Template())});
        templates.push_back({"Mine", builtIn(Mine::Template())});
        return templates;
    }

    // Goes down through all children and names the object in each message, because a number out of
    // range may sit deep inside a template.
    static void CollectRangeProblems(const engine::GameObject& object, const std::string& name,
                                     std::vector<std::string>& problems) {
        for (const engine::Component* component : object.GetComponents<engine::Component>())
            for (const std::string& problem : engine::FieldRanges::Problems(*component))
                problems.push_back(name + ": " + object.name + ": " + problem);
        for (const auto& child : object.Children()) CollectRangeProblems(*child, name, problems);
    }

    engine::Engine engine;
};

TEST_P(TemplateCopyTest, EveryTemplateCopiesWithoutAPointerLeftIntoIt) {
    // Copies wait under a switched-off shelf: the check is about the copy, not its wake-up.
    engine::GameObject& shelf = engine.world().Create("shelf");
    shelf.SetActive(false);
    const std::vector<Named> templates = EveryTemplate();
    // A lower bound that keeps an empty or wrong folder from passing unnoticed: 50 for the
    // content, 7 for a fixture root. The 4 in both sums is the built-in templates.
    EXPECT_GE(templates.size(), GetParam() == CONTENT_ROOT ? 21u + 18u + 7u + 4u : 4u + 3u);
    for (const Named& t : templates) {
        // The fault is caught for each template, so one bad template is reported by name and the
        // rest are still tried.
        try {
            engine.world().Instantiate(*t.original, &shelf);
        } catch (const engine::StaleReference& fault) {
            ADD_FAILURE() << t.name << ": " << fault.what();
        }
    }
    EXPECT_EQ(shelf.Children().size(), templates.size());
}

TEST_P(TemplateCopyTest, EveryTemplateKeepsItsNumbersInsideTheirRanges) {
    std::vector<std::string> problems;
    for (const Named& t : EveryTemplate()) CollectRangeProblems(*t.original, t.name, problems);
    // Comparing with an empty list instead of asking for emptiness makes a failure print the
    // problems themselves.
    EXPECT_EQ(problems, std::vector<std::string>{});
}

const std::string FIXTURES = STATUEFALL_FIXTURES_DIR;

INSTANTIATE_TEST_SUITE_P(Roots, TemplateCopyTest,
                         testing::Values(CONTENT_ROOT, FIXTURES + "/battle", FIXTURES + "/units", FIXTURES + "/controls",
                                         FIXTURES + "/hud"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // Test names may hold only letters, digits and underscores, so a path
                             // cannot serve as one. The fixture root and its slash are cut off,
                             // which turns the "/hud" folder into "Fixtures_hud".
                             if (info.param == CONTENT_ROOT) return std::string("Content");
                             return "Fixtures_" + info.param.substr(FIXTURES.size() + 1);
                         });

}  // namespace
