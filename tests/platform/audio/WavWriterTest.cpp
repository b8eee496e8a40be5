/*
 * Writes a six-sample stereo clip to a temporary file, reads it back as bytes and checks the RIFF
 * header field by field, then the 16-bit samples. The numbers are put together byte by byte, so
 * the checks do not depend on the byte order of the machine.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/audio/WavWriter.h"

using namespace engine;

namespace {

// Starts from the last byte, the most significant one: 44 AC in hexadecimal becomes 0xAC44 =
// 44100. The result holds at most 4 bytes.
uint32_t LittleEndian(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

std::string Text(const std::vector<unsigned char>& bytes, std::size_t at) {
    return std::string(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4);
}

TEST(WavWriterTest, WritesAPcmHeaderAndEverySample) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("statuefall-wav-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".wav");
    const AudioClip clip("Stereo", 2, {0.0f, 1.0f, -1.0f, 0.5f, 2.0f, -0.25f});
    ASSERT_TRUE(WriteWav(path, clip));

    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    // Removed before the checks, because a failing ASSERT returns at once and would leave the file
    // behind.
    std::filesystem::remove(path);

    ASSERT_EQ(bytes.size(), 44u + 6 * 2);
    EXPECT_EQ(Text(bytes, 0), "RIFF");
    // The RIFF size leaves out the tag and itself: 56 - 8 = 48.
    EXPECT_EQ(LittleEndian(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(Text(bytes, 8), "WAVE");
    EXPECT_EQ(Text(bytes, 12), "fmt ");
    EXPECT_EQ(LittleEndian(bytes, 20, 2), 1u);  // PCM
    EXPECT_EQ(LittleEndian(bytes, 22, 2), 2u);  // channels
    EXPECT_EQ(LittleEndian(bytes, 24, 4), 44100u);
    // Bytes per second: each frame has 2 channels of 2 bytes.
    EXPECT_EQ(LittleEndian(bytes, 28, 4), 44100u * 4);
    EXPECT_EQ(LittleEndian(bytes, 32, 2), 4u);
    EXPECT_EQ(LittleEndian(bytes, 34, 2), 16u);
    EXPECT_EQ(Text(bytes, 36), "data");
    EXPECT_EQ(LittleEndian(bytes, 40, 4), 12u);
    // Full scale is 32767 on both sides, so -1 gives -32767. 0.5 * 32767 = 16383.5 rounds away
    // from zero, and 2.0 is clamped to 1.
    const int16_t expected[] = {0, 32767, -32767, 16384, 32767, -8192};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(static_cast<int16_t>(LittleEndian(bytes, 44 + 2 * i, 2)), expected[i]) << i;
}

TEST(WavWriterTest, ReportsAFileThatCannotBeWritten) {
    EXPECT_FALSE(WriteWav("/no-such-directory/sound.wav", AudioClip("Mono", 1, {0.0f})));
}

}  // namespace
