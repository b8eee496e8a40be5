/*
 * Converts between straight and premultiplied colours and moves pictures between PNG files and
 * memory through cairo. Loading reads the whole file first, checks the sides in its header, then
 * lets cairo decode from that buffer and copies the rows out. Writing lends cairo the pixel buffer
 * directly. LoadPng is ReadPng plus a log line.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <cairo.h>
#include <cstring>

#include "platform/CheckedFile.h"
#include "platform/Log.h"

namespace engine {

// Negative sides become 0, which gives an empty picture. The product is taken in size_t, so large
// sides don't overflow int.
Texture::Texture(int width_, int height_, uint32_t fill)
    : width(std::max(width_, 0)), height(std::max(height_, 0)),
      pixels(static_cast<size_t>(width) * height, fill) {}

Color Texture::ColorAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    return Unpack(At(x, y));
}

void Texture::Fill(uint32_t pixel) { std::fill(pixels.begin(), pixels.end(), pixel); }

// Each channel is rounded to a byte, then scaled by alpha with rounding. Straight (1, 0.5, 0, 0.5)
// has bytes 255, 128, 0 and alpha 128, and packs to 0x80804000.
uint32_t Texture::Pack(Color straight) {
    auto byte = [](float v) { return static_cast<uint32_t>(mathf::Clamp01(v) * 255.0f + 0.5f); };
    uint32_t alpha = byte(straight.a);
    auto premultiplied = [&](float v) { return (byte(v) * alpha + 127) / 255; };
    return alpha << 24 | premultiplied(straight.r) << 16 | premultiplied(straight.g) << 8 |
           premultiplied(straight.b);
}

Color Texture::Unpack(uint32_t pixel) {
    float alpha = static_cast<float>(pixel >> 24);
    // Nothing can be recovered from zero alpha, and the division below needs it non-zero.
    if (alpha == 0) return {0, 0, 0, 0};
    // Channel and alpha are both bytes, so their scale cancels: 0x80804000 gives green 64 / 128 =
    // 0.5. The limit holds a channel larger than its alpha at 1.
    auto channel = [&](int shift) { return std::min(static_cast<float>((pixel >> shift) & 0xff) / alpha, 1.0f); };
    return {channel(16), channel(8), channel(0), alpha / 255.0f};
}

namespace {
struct PngBytes {
    const std::string& bytes;
    size_t at = 0;
};

cairo_status_t ReadPngBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* source = static_cast<PngBytes*>(closure);
    // Cairo expects exactly the length it asked for, so a short remainder is an error, not a
    // partial read. Since at never passes the size, the subtraction can't wrap.
    if (source->bytes.size() - source->at < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, source->bytes.data() + source->at, length);
    source->at += length;
    return CAIRO_STATUS_SUCCESS;
}


// The sides a PNG's header gives, read before decoding so a huge picture is refused unpainted;
// a file too short for a header is left to the decoder to refuse.
std::string PngSideProblem(const std::string& bytes) {
    // A PNG starts with an 8-byte signature, then the header chunk's 4-byte length and 4-byte
    // type; width and height follow.
    constexpr size_t WIDTH_AT = 16, HEIGHT_AT = 20;
    if (bytes.size() < HEIGHT_AT + 4) return "";
    const auto side = [&](size_t at) {
        uint32_t value = 0;
        // Big-endian, most significant byte first: 00 00 20 01 gives 8193, one over the limit. The
        // unsigned cast keeps bytes from 0x80 up from being sign-extended.
        for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
        return value;
    };
    const uint32_t width = side(WIDTH_AT), height = side(HEIGHT_AT);
    if (width <= Texture::MAX_PNG_SIDE && height <= Texture::MAX_PNG_SIDE) return "";
    return std::to_string(width) + " x " + std::to_string(height) + " pixels, more than " +
           std::to_string(Texture::MAX_PNG_SIDE) + " a side";
}
}  // namespace

std::optional<Texture> Texture::LoadPng(const std::string& path) {
    std::string problem;
    std::optional<Texture> texture = ReadPng(path, problem);
    if (!texture) Log::Write("[Render] Can't read PNG '" + path + "': " + problem);
    return texture;
}

std::optional<Texture> Texture::ReadPng(const std::string& path, std::string& problem) {
    const std::optional<std::string> bytes = CheckedFile::Read(path, CheckedFile::CONTENT_LIMIT, problem);
    if (!bytes) return std::nullopt;
    // Also clears the message, so problem is empty after a successful read.
    problem = PngSideProblem(*bytes);
    if (!problem.empty()) return std::nullopt;
    // Refers to bytes without copying, so bytes must stay alive until decoding is done.
    PngBytes source{*bytes};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(ReadPngBytes, &source);
    // Cairo reports failure through the surface's status, never a null pointer, so a failed
    // surface is destroyed too.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        problem = cairo_status_to_string(cairo_surface_status(surface));
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    bool hasAlpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
    Texture texture(w, h);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        // Copied row by row because cairo's stride may differ from the texture's, which has no
        // padding.
        std::memcpy(texture.Row(y), data + static_cast<size_t>(y) * stride, static_cast<size_t>(w) * 4);
        // A picture without alpha leaves the top byte undefined; it is set to 255 so the pixels
        // count as opaque.
        if (!hasAlpha)
            for (int x = 0; x < w; ++x) texture.Row(y)[x] |= 0xff000000u;
    }
    cairo_surface_destroy(surface);
    return texture;
}

bool Texture::WritePng(const std::string& path) const {
    if (Empty()) {
        Log::Write("[Render] Can't write an empty picture to '" + path + "'");
        return false;
    }
    // cairo only reads the pixels here, the cast does not let it write.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data()));
    // The surface borrows the pixels and owns none of them, so it is destroyed here while the
    // texture still holds them.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, StrideBytes());
    cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        Log::Write("[Render] Can't write PNG '" + path + "': " + cairo_status_to_string(status));
        return false;
    }
    return true;
}

}  // namespace engine
