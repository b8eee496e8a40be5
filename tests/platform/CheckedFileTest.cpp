/*
 * Checks that a file up to a size limit is read whole, and that a missing or unusable one yields
 * no value and leaves a reason in the caller's string. Each test works in a temporary directory of
 * its own, emptied before it and removed after it. The parameterised cases put one kind of
 * unusable file in place, then compare the plain read with the content read, which throws the same
 * reason behind the content name.
 */
#include "platform/CheckedFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "../UnusableFiles.h"
#include "platform/ContentError.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t LIMIT = 64;

class CheckedFileTest : public testing::Test {
protected:
    // The process id keeps test processes that run at once apart. A parameterised test's name
    // holds a slash, so this path can be two levels deep.
    fs::path directory = fs::temp_directory_path() /
                         ("statuefall-CheckedFileTest-" + std::to_string(::getpid()) + "-" +
                          testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path file = directory / "Tuning.json";

    void SetUp() override {
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    void TearDown() override { fs::remove_all(directory); }
};

TEST_F(CheckedFileTest, AFileUpToTheLimitIsReadWhole) {
    const std::string text(LIMIT, 'x');
    std::ofstream(file, std::ios::binary) << text;
    std::string problem;
    EXPECT_EQ(CheckedFile::Read(file, LIMIT, problem), text);
    fs::create_symlink(file, directory / "Link.json");
    EXPECT_EQ(CheckedFile::Read(directory / "Link.json", LIMIT, problem), text) << "a link to a plain file is fine";
}

TEST_F(CheckedFileTest, AMissingFileSaysItCannotBeOpened) {
    std::string problem;
    EXPECT_FALSE(CheckedFile::Read(file, LIMIT, problem));
    EXPECT_EQ(problem, "cannot open the file: No such file or directory");
}

class UnusableFile : public CheckedFileTest, public testing::WithParamInterface<unusable::Case> {};

TEST_P(UnusableFile, IsRefusedAtOnceWithoutReadingIt) {
    unusable::Make(GetParam().kind, file, LIMIT);
    std::string problem;
    EXPECT_FALSE(CheckedFile::Read(file, LIMIT, problem));
    EXPECT_EQ(problem.rfind(GetParam().problem, 0), 0u) << problem;
    try {
        CheckedFile::ReadContent(file, "Configs/Tuning.json", LIMIT);
        ADD_FAILURE() << "read it";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "Configs/Tuning.json");
        // problem still holds the text from Read above, so both calls must give the same reason.
        EXPECT_EQ(std::string(error.what()), "Configs/Tuning.json: " + problem);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnusableFile, testing::ValuesIn(unusable::Cases()), unusable::Name);

}  // namespace
}  // namespace engine
