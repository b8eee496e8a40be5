#pragma once
// Opens the game's fonts with SDL2_ttf, one handle per (style, pixel size), from bytes read
// through CheckedFile (a regular file within FILE_LIMIT). A font that can't be opened is
// reported once ("[Render] ...") and then quietly reads as missing.
#include <cstdint>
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
    // Above the largest font with every CJK glyph (about 20 MB).
    static constexpr std::uintmax_t FILE_LIMIT = 32u << 20;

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
    // The file's bytes, read once; null when it cannot be read (reported).
    const std::string* FileBytes(const std::string& path);

    FontSettings settings;
    // SDL2_ttf reads a font's bytes for as long as it is open.
    std::map<std::string, std::string> files;
    std::map<std::pair<bool, int>, TTF_Font*> fonts;
    std::set<std::string> reported;
    bool libraryFailed = false;
};

}  // namespace engine
