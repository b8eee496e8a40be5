/*
 * Writes a 44-byte header followed by the clip's samples as 16-bit integers, low byte first. Sizes
 * are worked out before anything is written, so the file goes out in one forward pass.
 */
#include "platform/audio/WavWriter.h"

#include <cstdint>
#include <fstream>
#include <string_view>

namespace engine {

namespace {

void PutText(std::ofstream& out, std::string_view text) {
    // Writes the characters without a terminator, so a four-letter tag takes exactly four bytes.
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// RIFF is little-endian whatever the machine.
void PutLittleEndian(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, const AudioClip& clip) {
    // trunc empties an existing file; binary stops newline translation from altering sample bytes.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const std::vector<int16_t> samples = clip.ToInt16();
    const auto channels = static_cast<uint32_t>(clip.channels());
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    const uint32_t byteRate = static_cast<uint32_t>(clip.sampleRate()) * channels * 2;

    PutText(out, "RIFF");
    // The size counts what follows this field: 4 for WAVE, 24 for the fmt chunk and 8 for the data
    // header make 36.
    PutLittleEndian(out, 36 + dataBytes, 4);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    PutLittleEndian(out, 16, 4);  // size of the fmt chunk
    PutLittleEndian(out, 1, 2);   // integer PCM
    PutLittleEndian(out, channels, 2);
    PutLittleEndian(out, static_cast<uint32_t>(clip.sampleRate()), 4);
    PutLittleEndian(out, byteRate, 4);
    PutLittleEndian(out, channels * 2, 2);  // bytes per frame
    PutLittleEndian(out, 16, 2);            // bits per sample
    PutText(out, "data");
    PutLittleEndian(out, dataBytes, 4);
    for (int16_t sample : samples) PutLittleEndian(out, static_cast<uint16_t>(sample), 2);
    // Pushes out buffered bytes so that a late failure, such as a full disk, shows in the result.
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace engine
