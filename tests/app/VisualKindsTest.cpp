#include "app/VisualKinds.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/visuals/GutSpinner.h"
#include "battle/TemplateReader.h"
#include "platform/ContentError.h"
#include "platform/ContentReader.h"
#include "platform/Engine.h"
#include "platform/World.h"

namespace {

std::unique_ptr<engine::GameObject> ReadTemplate(const nlohmann::json& object) {
    return TemplateReader::Read(engine::ContentReader(object, "Effects/Look.json"), "Look");
}

class VisualKind : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override { VisualKinds::Register(); }
};

// Each one can be named in content, and a world can copy what was read.
TEST_P(VisualKind, IsReadFromContentAndCopiedIntoAWorld) {
    std::unique_ptr<engine::GameObject> read = ReadTemplate({{"name", "Look"}, {"class", GetParam()}});
    ASSERT_EQ(read->Components().size(), 1u);
    engine::Engine engine;
    EXPECT_NO_THROW(engine.world().Instantiate(*read));
}

INSTANTIATE_TEST_SUITE_P(Names, VisualKind, testing::ValuesIn(VisualKinds::Names()),
                         [](const auto& info) { return info.param; });

TEST(VisualKinds, AFieldIsReadWithItsRange) {
    VisualKinds::Register();
    std::unique_ptr<engine::GameObject> read = ReadTemplate({{"name", "Look"}, {"class", "GutSpinner"}, {"turnSpeed", 45}});
    EXPECT_EQ(read->GetComponent<GutSpinner>()->turnSpeed, 45);
    try {
        ReadTemplate({{"name", "Look"}, {"class", "GutSpinner"}, {"turnSpeed", 1e9}});
        FAIL() << "accepted";
    } catch (const engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("turnSpeed"), std::string::npos) << error.what();
    }
}

}  // namespace
