/*
 * Checks that the skeleton cache gives the same data as reading the JSON file directly, hands out
 * one shared object per root and path, and reports errors by file and field. The cache and the
 * resource root are static and outlive a test. The fixture therefore sets the root and empties the
 * cache beforehand, and afterwards empties it again and sets the content root.
 */
#include "platform/scene/SkeletonDataCache.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ContentError.h"
#include "platform/Resources.h"
#include "platform/skeleton/SkeletonJson.h"

namespace engine {
namespace {

const std::string FIXTURES = STATUEFALL_FIXTURES_DIR;

class SkeletonDataCacheTest : public testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(FIXTURES);
        SkeletonDataCache::Clear();
    }
    void TearDown() override {
        SkeletonDataCache::Clear();
        Resources::SetRoot(STATUEFALL_CONTENT_DIR);
    }
};

// The cache reads the parsed resource instead of the file's text: the data must be the same.
TEST_F(SkeletonDataCacheTest, GivesWhatReadingTheFileGives) {
    std::shared_ptr<const SkeletonData> cached = SkeletonDataCache::Load("skeleton/example");
    std::shared_ptr<const SkeletonData> read = SkeletonJson::ReadFile(FIXTURES + "/skeleton/example.json");

    // Sizes are asserted, not just expected, where a loop follows: it runs to read's count and
    // indexes cached with the same number, which would go past the end if cached were shorter.
    ASSERT_EQ(cached->Bones().size(), read->Bones().size());
    for (size_t i = 0; i < read->Bones().size(); ++i) {
        const BoneData& c = cached->Bones()[i];
        const BoneData& r = read->Bones()[i];
        EXPECT_EQ(c.name, r.name);
        EXPECT_EQ(c.parent, r.parent);
        EXPECT_EQ(c.setup.position, r.setup.position);
        EXPECT_EQ(c.setup.rotation, r.setup.rotation);
        EXPECT_EQ(c.setup.scale, r.setup.scale);
    }
    ASSERT_EQ(cached->Slots().size(), read->Slots().size());
    EXPECT_EQ(cached->Skins().size(), read->Skins().size());
    ASSERT_EQ(cached->Animations().size(), read->Animations().size());
    for (size_t i = 0; i < read->Animations().size(); ++i) {
        const Animation& c = cached->Animations()[i];
        const Animation& r = read->Animations()[i];
        EXPECT_EQ(c.Name(), r.Name());
        EXPECT_EQ(c.Duration(), r.Duration());
        ASSERT_EQ(c.BoneTimelines().size(), r.BoneTimelines().size());
        for (size_t t = 0; t < r.BoneTimelines().size(); ++t) {
            ASSERT_EQ(c.BoneTimelines()[t].Keys().size(), r.BoneTimelines()[t].Keys().size());
            for (size_t k = 0; k < r.BoneTimelines()[t].Keys().size(); ++k) {
                EXPECT_EQ(c.BoneTimelines()[t].Keys()[k].time, r.BoneTimelines()[t].Keys()[k].time);
                EXPECT_EQ(c.BoneTimelines()[t].Keys()[k].value, r.BoneTimelines()[t].Keys()[k].value);
            }
        }
        EXPECT_EQ(c.Events().Events().size(), r.Events().Events().size());
    }
}

TEST_F(SkeletonDataCacheTest, SharesOneDataPerRootAndPath) {
    std::shared_ptr<const SkeletonData> first = SkeletonDataCache::Load("skeleton/example");
    // These compare pointers, not contents. first stays held, so its memory can't be reused and a
    // new object can't pass for it by address.
    EXPECT_EQ(SkeletonDataCache::Load("skeleton/example"), first);
    EXPECT_NE(SkeletonDataCache::Load("skeleton/base"), first);

    // Under this root, example is the same file as skeleton/example under the other, yet it must
    // give a separate object.
    Resources::SetRoot(FIXTURES + "/skeleton");
    EXPECT_NE(SkeletonDataCache::Load("example"), first);
}

TEST_F(SkeletonDataCacheTest, ErrorsNameTheFileUnderTheRootAndTheField) {
    const std::pair<const char*, const char*> bad[] = {
        {"skeleton/bad/not_json", ""},
        {"skeleton/bad/keys_out_of_order", "animations.Wave.bones.arm.rotate[1].time"},
        {"skeleton/missing", ""}};
    for (const auto& [path, field] : bad) {
        try {
            SkeletonDataCache::Load(path);
            // ADD_FAILURE notes the failure and goes on, so the remaining paths are still tried;
            // FAIL would leave the test at once.
            ADD_FAILURE() << "loaded " << path;
        } catch (const ContentError& error) {
            // The file is given relative to the root, with the extension that the caller left out.
            EXPECT_EQ(error.file(), std::string(path) + ".json");
            EXPECT_EQ(error.field(), field) << error.what();
        }
    }
}

}  // namespace
}  // namespace engine
