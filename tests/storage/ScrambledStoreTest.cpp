/*
 * Checks that text kept through ScrambledStore comes back unchanged, does not show its field names
 * in the save, and is reported as damaged once altered. The store tests work on Save::provider(),
 * which outlives a single test, so the fixture puts in fresh saves both before and after each one.
 * The round-trip and damage cases bypass the save and call Scramble and Unscramble directly,
 * because Unscramble also says what the problem was.
 */
#include "storage/ScrambledStore.h"

#include <gtest/gtest.h>

#include "../FreshSaves.h"
#include "storage/Save.h"

namespace {

constexpr const char* KEY = "items";

class ScrambledStoreTest : public testing::Test {
protected:
    void SetUp() override { fresh_saves::Use(); }
    void TearDown() override { fresh_saves::Use(); }
    // Made per use: each test starts on a new store.
    static ScrambledStore Store() { return ScrambledStore(Save::provider()); }
};

TEST_F(ScrambledStoreTest, TextComesBackAndIsNotStoredPlain) {
    const std::string plain = R"({"gems":35,"hasDisabledAds":false,"inventory":{"BASIC_LOOT_BOX":2}})";
    Store().Set(KEY, plain);
    // Read past the store, so the search runs over the scrambled form itself and not over the text
    // Get would give back.
    const std::string stored = Save::provider().GetString(KEY);
    EXPECT_EQ(stored.find("gems"), std::string::npos);
    EXPECT_EQ(stored.find("inventory"), std::string::npos);
    EXPECT_EQ(stored.find("BASIC_LOOT_BOX"), std::string::npos);
    ScrambledStore::Value value = Store().Get(KEY);
    EXPECT_EQ(value.status, ScrambledStore::Status::READ);
    EXPECT_EQ(value.text, plain);
}

TEST_F(ScrambledStoreTest, EveryLengthAndByteRoundTrips) {
    std::string plain;
    // The text grows by one byte after each check, so length 0 tests the empty text. Multiples of
    // 37 modulo 256 pass through all 256 byte values before repeating, as 37 is odd, so 300 rounds
    // cover each of them.
    for (int length = 0; length < 300; ++length) {
        std::string problem;
        std::optional<std::string> back = ScrambledStore::Unscramble(KEY, ScrambledStore::Scramble(KEY, plain), problem);
        ASSERT_TRUE(back) << "length " << length << ": " << problem;
        EXPECT_EQ(*back, plain);
        plain += static_cast<char>(length * 37);
    }
}

TEST_F(ScrambledStoreTest, AnAbsentKeyIsAbsent) { EXPECT_EQ(Store().Get(KEY).status, ScrambledStore::Status::ABSENT); }

struct Damage {
    const char* name;
    // Takes its own copy, so a case may edit the string in place. A lambda without captures
    // converts to this plain pointer.
    std::string (*damage)(std::string stored);
    const char* problem;  // null: any problem said
};

class DamagedScrambledValue : public testing::TestWithParam<Damage> {};

TEST_P(DamagedScrambledValue, ReadsAsDamagedWithItsProblem) {
    const std::string stored = ScrambledStore::Scramble(KEY, R"({"gems":1200})");
    std::string problem;
    EXPECT_FALSE(ScrambledStore::Unscramble(KEY, GetParam().damage(stored), problem));
    if (GetParam().problem) EXPECT_EQ(problem, GetParam().problem);
    else EXPECT_FALSE(problem.empty());
}

// The first four characters hold the version, index 5 lies in the checksum and index 30 in the
// text. Writing 'A', or 'B' where an 'A' already stands, guarantees a real change. Truncated names
// no problem, so whichever check catches it will do.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedScrambledValue,
    testing::Values(
        Damage{"PlainJson", [](std::string) { return std::string(R"({"gems":99999})"); }, "it is not in a stored form this game writes"},
        Damage{"Empty", [](std::string) { return std::string(); }, "it is not in a stored form this game writes"},
        Damage{"OtherVersion", [](std::string s) { return s.replace(0, 4, "sf2."); }, "it is not in a stored form this game writes"},
        Damage{"CutAfterVersion", [](std::string s) { return s.substr(0, 10); }, "its checksum is missing"},
        Damage{"Truncated", [](std::string s) { return s.substr(0, s.size() - 3); }, nullptr},
        Damage{"OneSymbolChanged", [](std::string s) { s[30] = s[30] == 'A' ? 'B' : 'A'; return s; }, "its checksum does not match its text"},
        Damage{"ChecksumEdited", [](std::string s) { s[5] = s[5] == '0' ? '1' : '0'; return s; }, "its checksum does not match its text"},
        Damage{"ForeignSymbol", [](std::string s) { return s + "="; }, "its text is not in the stored encoding"}),
    [](const auto& info) { return std::string(info.param.name); });

// Another key's keystream gives other bytes: a value copied to the wrong key does not read.
TEST_F(ScrambledStoreTest, AValueMovedToAnotherKeyIsDamaged) {
    Store().Set(KEY, R"({"gems":5})");
    Save::provider().SetString("other", Save::provider().GetString(KEY));
    EXPECT_EQ(Store().Get("other").status, ScrambledStore::Status::DAMAGED);
}

}  // namespace
