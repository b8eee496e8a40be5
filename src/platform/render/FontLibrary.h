#pragma once
// Opens the game's fonts with SDL2_ttf, one handle per (style, pixel size). A font that can't
// be opened is reported once ("[Render] ...") and then quietly reads as missing.
#include <map>
#include <set>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct FontSettings {
    std::string regularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string boldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

class FontLibrary {
public:
    static constexpr int MIN_PIXEL_SIZE = 4;
    static constexpr int MAX_PIXEL_SIZE = 256;

    explicit FontLibrary(FontSettings settings = {});
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null when the font is unavailable. The size is clamped to the supported range.
    TTF_Font* Get(bool bold, int pixelSize);
    static int ClampSize(int pixelSize);

private:
    bool EnsureLibrary();
    void ReportOnce(const std::string& path, const std::string& problem);

    FontSettings settings;
    std::map<std::pair<bool, int>, TTF_Font*> fonts;
    std::set<std::string> reported;
    bool libraryFailed = false;
};

}  // namespace engine
