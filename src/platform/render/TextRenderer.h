#pragma once
// Lays out and renders text lines with SDL2_ttf. Each distinct (style, size, line) is rendered
// once into a white premultiplied texture, tinted when drawn, and dropped after it has gone
// unused for a while.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Texture.h"

namespace engine {

class TextRenderer {
public:
    static constexpr int FRAMES_KEPT_UNUSED = 120;

    struct PlacedLine {
        const Texture* texture = nullptr;
        int x = 0, y = 0;  // top-left, in pixels from the anchor, y down
    };

    explicit TextRenderer(FontSettings settings = {});

    // Width of the widest line and height of the block, in pixels; zero without a font.
    Vec2 Measure(std::string_view text, int pixelSize, bool bold);
    // The lines' textures placed around the anchor according to the alignment.
    std::vector<PlacedLine> Layout(std::string_view text, int pixelSize, bool bold, HorizontalAlign horizontal,
                                   VerticalAlign vertical);
    void EndFrame();
    size_t CachedLineCount() const { return lines.size(); }

private:
    struct CachedLine {
        Texture texture;
        uint64_t lastUsed = 0;
    };
    static std::vector<std::string_view> SplitLines(std::string_view text);
    static int LineWidth(TTF_Font* font, std::string_view line);
    const Texture* LineTexture(TTF_Font* font, bool bold, int pixelSize, std::string_view line);
    static Texture RenderLine(TTF_Font* font, std::string_view line);

    FontLibrary fonts;
    std::unordered_map<std::string, CachedLine> lines;
    uint64_t frame = 0;
};

}  // namespace engine
