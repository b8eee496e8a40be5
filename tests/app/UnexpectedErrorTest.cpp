#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "app/Application.h"
#include "battle/TemplateReader.h"

namespace {

// What the one unit class of tests/fixtures/throwing throws as its template is read, in the
// battle's first frame: whatever a fault deep in the game might throw, not a content error.
std::function<void()> throwing;

struct UnexpectedCase {
    const char* name;
    std::function<void()> throws;
    const char* line;
};

class UnexpectedError : public testing::TestWithParam<UnexpectedCase> {};

TEST_P(UnexpectedError, EndsTheRunWithOneLineAndTheErrorStatus) {
    TemplateReader::RegisterClass("ThrowsWhenRead", [](engine::GameObject&, const engine::ContentReader&) { throwing(); });
    throwing = GetParam().throws;
    LaunchOptions options;
    options.headless = true;
    options.level = "Plain";
    options.seed = 1;
    options.contentDir = std::string(STATUEFALL_FIXTURES_DIR) + "/throwing";
    testing::internal::CaptureStderr();
    const int status = Application(options).Run();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, Application::EXIT_ERROR);
    EXPECT_EQ(errors, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnexpectedError,
    testing::Values(UnexpectedCase{"StandardException", [] { throw std::runtime_error("the pool ran dry"); },
                                   "statuefall: stopped by an unexpected error: the pool ran dry\n"},
                    UnexpectedCase{"AnythingElse", [] { throw 42; }, "statuefall: stopped by an unexpected error\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
