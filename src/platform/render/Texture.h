#pragma once
// An RGBA picture in memory. Pixels are 32-bit words 0xAARRGGBB with premultiplied alpha
// (cairo's ARGB32 and SDL's ARGB8888 on this machine), rows top to bottom, no row padding,
// so cairo can paint into a texture and SDL can upload one without conversion.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace engine {

class Texture {
public:
    Texture() = default;
    Texture(int width, int height, uint32_t fill = 0);

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return width == 0 || height == 0; }
    uint32_t* Pixels() { return pixels.data(); }
    const uint32_t* Pixels() const { return pixels.data(); }
    uint32_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
    int StrideBytes() const { return width * 4; }
    uint32_t At(int x, int y) const { return Row(y)[x]; }
    // The pixel as a straight-alpha colour; transparent black outside the picture.
    Color ColorAt(int x, int y) const;
    void Fill(uint32_t pixel);

    static uint32_t Pack(Color straight);
    static Color Unpack(uint32_t premultiplied);

    // Wider than any screen the game draws (a screenshot is at most 7680 wide): a larger
    // picture in content is a mistake, and decoding one would take gigabytes.
    static constexpr int MAX_PNG_SIDE = 8192;

    // PNG files carry straight alpha; both directions convert. Failures log "[Render] ...".
    static std::optional<Texture> LoadPng(const std::string& path);
    // The same without the log line: none when the file cannot be read or decoded, or holds
    // more than MAX_PNG_SIDE pixels a side, and then `problem` says which.
    static std::optional<Texture> ReadPng(const std::string& path, std::string& problem);
    bool WritePng(const std::string& path) const;

private:
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

}  // namespace engine
