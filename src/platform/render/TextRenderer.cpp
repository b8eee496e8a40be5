/*
 * Measures text blocks and turns their lines into cached coverage textures. Layout splits the
 * text, fetches each line through LineTexture, which renders on a miss, and places the results
 * around the anchor. EndFrame advances the frame counter that stamps each use and drops stale
 * lines, so it has to run once per frame for the cache to shrink. The textures Layout returns
 * belong to the cache: the pointers survive later insertions, but not the EndFrame that drops
 * their line.
 */
#include "platform/render/TextRenderer.h"

#include <SDL2/SDL_ttf.h>
#include <algorithm>

namespace engine {

TextRenderer::TextRenderer(FontSettings settings) : fonts(std::move(settings)) {}

// Keeps empty lines: "a\n\nb\n" gives "a", "", "b" and "". At least one line always comes back, so
// size() - 1 in the callers can't wrap. The views point into the caller's text.
std::vector<std::string_view> TextRenderer::SplitLines(std::string_view text) {
    std::vector<std::string_view> result;
    size_t start = 0;
    for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
        result.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    result.push_back(text.substr(start));
    return result;
}

int TextRenderer::LineWidth(TTF_Font* font, std::string_view line) {
    if (line.empty()) return 0;
    int width = 0, height = 0;
    // SDL_ttf wants a terminated string, which a view into the middle of a text isn't, hence the
    // copy.
    if (TTF_SizeUTF8(font, std::string(line).c_str(), &width, &height) != 0) return 0;
    return width;
}

Vec2 TextRenderer::Measure(std::string_view text, int pixelSize, bool bold) {
    TTF_Font* font = fonts.Get(bold, pixelSize);
    if (!font || text.empty()) return {};
    auto split = SplitLines(text);
    int widest = 0;
    for (auto line : split) widest = std::max(widest, LineWidth(font, line));
    // The last line counts with its full height, not the line skip: three lines with skip 20 and
    // height 18 take 2 * 20 + 18 = 58 pixels. Layout uses the same sum.
    int height = TTF_FontLineSkip(font) * static_cast<int>(split.size() - 1) + TTF_FontHeight(font);
    return {static_cast<float>(widest), static_cast<float>(height)};
}

std::vector<TextRenderer::PlacedLine> TextRenderer::Layout(std::string_view text, int pixelSize, bool bold,
                                                           HorizontalAlign horizontal, VerticalAlign vertical) {
    std::vector<PlacedLine> placed;
    TTF_Font* font = fonts.Get(bold, pixelSize);
    if (!font || text.empty()) return placed;
    auto split = SplitLines(text);
    int skip = TTF_FontLineSkip(font);
    int blockHeight = skip * static_cast<int>(split.size() - 1) + TTF_FontHeight(font);
    // For a 58 pixel block with skip 20, MIDDLE starts at -29 and puts the lines at -29, -9 and
    // 11.
    int top = vertical == VerticalAlign::TOP ? 0 : vertical == VerticalAlign::MIDDLE ? -blockHeight / 2 : -blockHeight;
    for (size_t i = 0; i < split.size(); ++i) {
        const Texture* texture = LineTexture(font, bold, FontLibrary::ClampSize(pixelSize), split[i]);
        // An empty or failed line has no texture, but its index still counts, so the lines below
        // keep their places.
        if (!texture) continue;
        int width = texture->Width();
        int left = horizontal == HorizontalAlign::LEFT ? 0 : horizontal == HorizontalAlign::CENTER ? -width / 2 : -width;
        placed.push_back({texture, left, top + static_cast<int>(i) * skip});
    }
    return placed;
}

void TextRenderer::EndFrame() {
    ++frame;
    // A line last used in frame 10 is still there at frame 130 and goes at 131.
    std::erase_if(lines, [this](const auto& entry) { return frame - entry.second.lastUsed > FRAMES_KEPT_UNUSED; });
}

const Texture* TextRenderer::LineTexture(TTF_Font* font, bool bold, int pixelSize, std::string_view line) {
    if (line.empty()) return nullptr;
    // For example "B24|Score". Without the bar, size 1 with line "24" and size 12 with line "4"
    // would share a key.
    std::string key = (bold ? "B" : "R") + std::to_string(pixelSize) + "|" + std::string(line);
    auto it = lines.find(key);
    if (it == lines.end()) {
        Texture texture = RenderLine(font, line);
        // A failure isn't cached, so the line is tried again at the next request.
        if (texture.Empty()) return nullptr;
        it = lines.emplace(std::move(key), CachedLine{std::move(texture), frame}).first;
    }
    it->second.lastUsed = frame;
    return &it->second.texture;
}

Texture TextRenderer::RenderLine(TTF_Font* font, std::string_view line) {
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, std::string(line).c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return {};
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return {};
    Texture texture(surface->w, surface->h);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are found by pitch, which may be wider than the pixels in them.
        const auto* source = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                               static_cast<size_t>(y) * surface->pitch);
        uint32_t* row = texture.Row(y);
        // White text: premultiplied, every channel equals the coverage.
        for (int x = 0; x < surface->w; ++x) {
            // A half-covered pixel 0x80ffffff becomes 0x80808080.
            uint32_t alpha = source[x] >> 24;
            row[x] = alpha << 24 | alpha << 16 | alpha << 8 | alpha;
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return texture;
}

}  // namespace engine
